/*
 * Listens to one sign's OnNameChanged and hands the new name to SetText of each listed sign, which
 * shows it and saves it under that sign's own id.
 */
#pragma once
// Copies every rename of the main sign onto other signs.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Locations/NameBoard.h"

namespace Core::Locations {

class NameBoardTextConnector : public Engine::Behaviour {
 public:
  Engine::Ptr<NameBoard> originalNameBoard;
  std::vector<Engine::Ptr<NameBoard>> nameBoards;

 protected:
  void Start() override {
    if (originalNameBoard) originalNameBoard->OnNameChanged.Add(this, &NameBoardTextConnector::OnNameChanged);
  }
  void OnDestroy() override {
    if (originalNameBoard) originalNameBoard->OnNameChanged.RemoveAll(this);
  }

 private:
  // SetText does not raise OnNameChanged, so a rename stops here and cannot run in circles.
  void OnNameChanged(const std::string& name) {
    for (auto& board : nameBoards)
      if (board) board->SetText(name);
  }
};

}  // namespace Core::Locations
