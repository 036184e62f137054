#include "app/devtool/DevTool.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <memory>
#include <optional>

#include "content/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Csv.h"
#include "engine/data/Files.h"
#include "game/Extensions/EditorTools.h"
#include "game/Localization/CSV/LocalizationCsvExportPelmira.h"
#include "game/Localization/CSV/LocalizationCsvImportPelmira.h"
#include "game/Localization/Core/LocalizationService.h"
#include "game/Localization/Core/LocalizationSettings.h"
#include "game/Localization/Editor/UniqueCharacterExtractor.h"

namespace DevTool {

namespace {

namespace Loc = Core::Localization;

struct Options {
  std::string command;
  std::vector<std::string> positional;
  std::string table = kDefaultTable;
  std::string out = ".";
  bool strings = false;
};

std::optional<Options> Parse(const std::vector<std::string>& args, std::ostream& err) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--table" || arg == "--out") {
      if (i + 1 >= args.size()) {
        err << arg << " needs a path.\n";
        return std::nullopt;
      }
      (arg == "--table" ? options.table : options.out) = args[++i];
    } else if (arg == "--strings") {
      options.strings = true;
    } else if (arg.rfind("--", 0) == 0 && arg != "--help") {
      err << "Unknown option " << arg << ".\n";
      return std::nullopt;
    } else if (options.command.empty()) {
      options.command = arg;
    } else {
      options.positional.push_back(arg);
    }
  }
  return options;
}

// The device's wall clock, in its own time zone, as an export names its file by it.
Engine::WorldSettings ToolWorldSettings() {
  const auto now = std::chrono::system_clock::now();
  const auto unixSeconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  Engine::WorldSettings settings;
  settings.utcStartTicks = Engine::kUnixEpochTicks + unixSeconds * Engine::kTicksPerSecond;
  settings.freezeClocks = true;
  return settings;
}

int64_t LocalOffsetSeconds() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_gmtoff;
}

// A text table read into entries, with the rows it came from.
struct Table {
  std::string path;
  std::vector<Engine::Csv::Row> rows;
  std::unique_ptr<Loc::LocalizationSettings> settings = std::make_unique<Loc::LocalizationSettings>();
};

std::optional<Table> ReadTable(const std::string& path) {
  const auto text = Engine::Files::ReadAllText(path);
  if (!text) {
    Engine::Log::Error("The text table " + path + " cannot be read.");
    return std::nullopt;
  }
  auto rows = Content::ReadTextTable(*text, path);
  if (!rows) return std::nullopt;
  Table table;
  table.path = path;
  table.rows = std::move(*rows);
  Content::FillTextTable(*table.settings, *text, path);
  return table;
}

// The table in the content's own form: every cell quoted, one row per entry in the entries'
// order. A key keeps its authored length; a new key gets its longest text's.
std::string TableText(const Table& table) {
  const auto& header = table.rows.front();
  std::map<std::string, std::string> lengths;
  for (size_t r = 1; r < table.rows.size(); ++r)
    if (table.rows[r].size() > 1) lengths.emplace(table.rows[r][0], table.rows[r][1]);
  auto line = [](const std::vector<std::string>& cells) {
    std::string text;
    for (size_t c = 0; c < cells.size(); ++c)
      text += (c > 0 ? "," : "") + Loc::LocalizationCsvExportPelmira::QuoteCell(cells[c]);
    return text + "\n";
  };
  std::string text = line(header);
  for (const auto& entry : table.settings->LocalizationObjects) {
    if (!entry) continue;
    std::vector<std::string> cells{entry->Key()};
    auto length = lengths.find(entry->Key());
    cells.push_back(length != lengths.end() ? length->second : std::to_string(entry->GetMaxLength()));
    for (size_t c = 2; c < header.size(); ++c)
      cells.push_back(entry->TryGetLocalization(Loc::LocalizationSettings::GetLanguageVariant(header[c]), false).Text);
    text += line(cells);
  }
  return text;
}

int Export(const Options& options, std::ostream& out) {
  auto table = ReadTable(options.table);
  if (!table) return 1;
  const auto& settings = *table->settings;
  const Loc::CSVDataForExportPelmira request(
      settings.KeyCodeCSVKeysSequence, settings.MaxLengthCSVKeysSequence, settings.LanguageSequence, options.out + "/",
      [](const std::string& code) { return Loc::LocalizationSettings::GetLanguageVariant(code); }, settings.LocalizationObjects);
  const std::string path = Loc::LocalizationCsvExportPelmira::Instance().ExportToCSV(request);
  if (path.empty()) return 1;
  out << "Exported " << settings.LocalizationObjects.size() << " texts to " << path << "\n";
  return 0;
}

int Import(const Options& options, std::ostream& out, std::ostream& err) {
  if (options.positional.size() != 1) {
    err << "import needs one translation file.\n";
    return 2;
  }
  const std::string& file = options.positional.front();
  if (!Engine::Files::Exists(file)) {
    Engine::Log::Error("The translation file " + file + " does not exist.");
    return 1;
  }
  auto table = ReadTable(options.table);
  if (!table) return 1;
  auto& settings = *table->settings;
  std::vector<std::unique_ptr<Loc::LocalizationObject>> created;
  int imported = 0;
  Loc::CSVDataForImportPelmira request(
      file, ",", settings.LanguageSequence, file, Loc::ImportCSVDataStruct{},
      [&settings](const std::string& key) -> Loc::LocalizationObject* {
        for (const auto& entry : settings.LocalizationObjects)
          if (entry && entry->Key() == key) return entry.get();
        return nullptr;
      },
      [](const std::string& code) { return Loc::LocalizationSettings::GetLanguageVariant(code); },
      [&created] { return created.emplace_back(std::make_unique<Loc::LocalizationObject>()).get(); },
      [&settings, &imported](Loc::LocalizationObject* entry) {
        ++imported;
        auto& list = settings.LocalizationObjects;
        if (std::none_of(list.begin(), list.end(), [entry](const auto& e) { return e.get() == entry; }))
          list.emplace_back(entry);
      });
  request.CSVFullPath = file;
  Loc::LocalizationCsvImportPelmira::Instance().ImportFromCSV(request);
  if (imported == 0) {
    Engine::Log::Error("No texts were read from " + file + "; " + table->path + " is left as it was.");
    return 1;
  }
  if (!Engine::Files::WriteAllText(table->path, TableText(*table))) return 1;
  out << "Imported " << imported << " texts into " << table->path << "\n";
  return 0;
}

int Chars(const Options& options) {
  auto table = ReadTable(options.table);
  if (!table) return 1;
  Loc::UniqueCharacterExtractor extractor;
  extractor.localizationSettings = Engine::Ptr<Loc::LocalizationSettings>(table->settings.get());
  if (options.strings) {
    extractor.ShowSymbolGroupByLanguageGroup();
  } else {
    extractor.ShowGroupByLanguageGroup();
  }
  return 0;
}

int Fonts() {
  Loc::LocalizationService service;
  Content::FillLocalizationService(service);
  auto* settings = service._localizationSettings.get();
  if (!settings || !settings->FontSettings) {
    Engine::Log::Error("The content has no font settings.");
    return 1;
  }
  settings->FontSettings->FindAllFonts();
  return 0;
}

}  // namespace

std::string Usage() {
  return "Usage: devtool COMMAND [OPTIONS]\n"
         "Authoring commands on the content's texts and fonts.\n"
         "\n"
         "Commands:\n"
         "  export [--table FILE] [--out DIR]  write the texts as a translation file CSVLocalization_<time>.csv into DIR\n"
         "  import FILE [--table FILE]         read a translation file and write its texts into the table\n"
         "  chars [--table FILE] [--strings]   print the characters each script group uses\n"
         "  fonts                              give the font presets the materials of the font assets named after them\n"
         "  --help                             print this text\n"
         "\n"
         "The table is " + std::string(kDefaultTable) + " unless --table names another; DIR is the current folder unless --out names one.\n";
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto options = Parse(args, err);
  if (!options) {
    err << Usage();
    return 2;
  }
  if (options->command.empty() || options->command == "--help" || options->command == "help") {
    out << Usage();
    return options->command.empty() ? 2 : 0;
  }
  const int listener = Engine::Log::AddListener([&out](const Engine::LogEntry& entry) {
    const char* prefix = entry.level == Engine::LogLevel::Info ? "" : entry.level == Engine::LogLevel::Warning ? "warning: " : "error: ";
    out << prefix << entry.text << "\n";
  });
  int code = 2;
  {
    Engine::World world(ToolWorldSettings());
    world.clock().SetLocalOffsetSeconds(LocalOffsetSeconds());
    const EditorTools::ToolSession session;
    if (options->command == "export") {
      code = Export(*options, out);
    } else if (options->command == "import") {
      code = Import(*options, out, err);
    } else if (options->command == "chars") {
      code = Chars(*options);
    } else if (options->command == "fonts") {
      code = Fonts();
    } else {
      err << "Unknown command " << options->command << ".\n" << Usage();
    }
  }
  Engine::Log::RemoveListener(listener);
  return code;
}

}  // namespace DevTool
