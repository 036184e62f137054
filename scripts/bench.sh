#!/usr/bin/env bash
# Builds the optimised play build, runs the benchmarks and prints one line per goal: our figure,
# the peer's figure measured in the same run, their ratio, and whether the goal holds.
# Extra arguments go to every benchmark program (e.g. --benchmark_repetitions=3).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset play >/dev/null
cmake --build --preset play -j 3 >/dev/null

out=build/play/bench-results
rm -rf "$out"
mkdir -p "$out"
run() {
  local name=$1
  shift
  echo "running bench_$name" >&2
  # The save benchmarks write beside the working folder: run them inside the build tree.
  (cd "$out" && "../bench/bench_$name" --benchmark_format=json --benchmark_out="$name.json" \
    --benchmark_out_format=json "$@" >/dev/null)
}
# Short benchmarks, and the tween steps whose two sides share a busy machine, run three times; the
# lines use the median, which a busy machine disturbs least.
repeat=(--benchmark_repetitions=3 --benchmark_report_aggregates_only=true)
run tween_update --benchmark_filter='BM_TweenStep' "${repeat[@]}" "$@"
run data_prefs_save --benchmark_filter="BM_GameSavePath|BM_GameSaveWithSync|BM_RewriteFileFsyncRename" "$@"
run core_frame "${repeat[@]}" "$@"
run places "${repeat[@]}" "$@"
run chain_steps "${repeat[@]}" "$@"
run service_steps "${repeat[@]}" "$@"
run ui_layout "${repeat[@]}" "$@"
run physics_triggers "${repeat[@]}" "$@"
run localization "${repeat[@]}" "$@"
run cars "${repeat[@]}" "$@"
run truck "$@"
run gas_station "$@"
run city_birds "$@"
run venues "$@"

python3 - "$out" <<'EOF'
import json, os, resource, shutil, subprocess, sys, time

out = sys.argv[1]
results = {}
for name in os.listdir(out):
    if name.endswith(".json"):
        with open(os.path.join(out, name)) as f:
            for b in json.load(f).get("benchmarks", []):
                results[b["name"]] = b

def find(name):
    for key in (name + "_median", name + "/real_time_median", name, name + "/real_time"):
        if key in results:
            return results[key]
    return None

def get(name, field):
    b = find(name)
    return float(b[field]) if b is not None and field in b else None

def ns_per_frame(name):
    b = find(name)
    if b is None:
        return None
    scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[b.get("time_unit", "ns")]
    return float(b["cpu_time"]) * scale

failed = []
def line(goal, ours, peer, ratio, limit, holds, unit=""):
    status = "holds" if holds else "FAILS"
    if not holds:
        failed.append(goal)
    print(f"{goal:<44} ours {ours:>12} | peer {peer:>12} | ratio {ratio:>8.2f} ({limit}) | {status}")

def fmt(value, unit):
    if value < 10:
        return f"{value:.2f} {unit}"
    return f"{value:.1f} {unit}" if value < 100 else f"{value:.0f} {unit}"

# Tweens: CPU time of one tween's step, ours against tweeny's for the same work, taking turns.
for where, bench in (("manager", "BM_TweenStepManager"), ("world", "BM_TweenStepWorld")):
    for n in (10000, 100000):
        ours = get(f"{bench}/{n}", "per_tween")
        peer = get(f"{bench}/{n}", "tweeny_per_tween")
        if ours is None or peer is None:
            print(f"tween step, {where}, {n}: not measured")
            failed.append("tweens")
            continue
        r = ours / peer
        line(f"tween step in the {where}, {n:,} tweens", fmt(ours * 1e9, "ns"), fmt(peer * 1e9, "ns"), r, "<= 1", r <= 1.0)

# Saves: the game's save path against rewriting a 50-key file with fsync and rename; and a save
# moment (a save with the sync that makes it survive a power loss) against the same rewrite.
ours = get("BM_GameSavePath", "saves_per_second")
peer = get("BM_RewriteFileFsyncRename", "saves_per_second")
if ours and peer:
    r = ours / peer
    line("saves per second (game path / file rewrite)", fmt(ours, "/s"), fmt(peer, "/s"), r, ">= 10", r >= 10.0)
synced = get("BM_GameSaveWithSync", "saves_per_second")
if synced and peer:
    r = synced / peer
    line("saves with a sync per second (/ file rewrite)", fmt(synced, "/s"), fmt(peer, "/s"), r, ">= 1", r >= 1.0)

# Scaling goals: the peer figure is the same benchmark at its smallest size.
def scaling(goal, bench, small, large, limit):
    a = ns_per_frame(f"{bench}/{small}")
    b = ns_per_frame(f"{bench}/{large}")
    if a is None or b is None:
        return False
    r = b / a
    line(goal, fmt(b / 1e3, "us"), fmt(a / 1e3, "us"), r, f"<= {limit}", r <= limit)
    return True

# 50 to 5,000 characters are 100 to 10,000 objects, the sizes of the plain update benchmark.
scaling("frame loop, scene 10x", "BM_FrameAtScale", 50, 500, 12)
scaling("frame loop, scene 100x", "BM_FrameAtScale", 50, 5000, 130)
scaling("scene build and teardown, 10x", "BM_BuildAndTearDown", 50, 500, 12)
scaling("scene build and teardown, 100x", "BM_BuildAndTearDown", 50, 5000, 130)
# Beyond: 100,000 objects, where the scene no longer fits the processor's caches (shown, no goal).
a, b = ns_per_frame("BM_FrameAtScale/50"), ns_per_frame("BM_FrameAtScale/50000")
if a and b:
    print(f"{'frame loop, scene 1000x (information)':<44} ours {fmt(b / 1e3, 'us'):>12} | 1x {fmt(a / 1e3, 'us'):>12} | ratio {b / a:>8.1f}")
for kind in ("Queued", "Serving"):
    scaling(f"places frame, {kind.lower()}, 10x the business", f"BM_PlacesCopies{kind}", 1, 10, 12)
    scaling(f"places frame, {kind.lower()}, 100x the business", f"BM_PlacesCopies{kind}", 1, 100, 130)
scaling("places sharing one exit, 10x", "BM_SharedExit", 200, 2000, 12)

# Chained places (shown, no goal): a frame of 20 places serving 200 queued customers by timed,
# nested and need steps, and a frame of carried piles swaying under their stack animators.
ns = ns_per_frame("BM_ChainedPlaces")
if ns:
    b = find("BM_ChainedPlaces")
    print(f"{'chained places frame, 200 customers (information)':<44} ours {fmt(ns / 1e3, 'us'):>12} | chains {b.get('chains_per_frame', 0):>8.2f} /frame")
# Service places (shown, no goal): a frame of 20 places seating, feeding, gating, billing and
# sending out 200 queued customers.
ns = ns_per_frame("BM_ServicePlaces")
if ns:
    b = find("BM_ServicePlaces")
    print(f"{'service places frame, 200 customers (information)':<44} ours {fmt(ns / 1e3, 'us'):>12} | chains {b.get('chains_per_frame', 0):>8.2f} /frame")
for n in (1, 200):
    ns = ns_per_frame(f"BM_StackSway/{n}")
    if ns:
        print(f"{f'swaying piles frame, {n} pile(s) (information)':<44} ours {fmt(ns / 1e3, 'us'):>12} | per pile {fmt(ns / n / 1e3, 'us'):>9}")

# Road traffic: 50 cars on crossing roads with their obstacle checks (shown, no goal).
b = find("BM_CarsTraffic/50")
if b is not None:
    print(f"{'cars frame, 50 cars driving (information)':<44} ours {fmt(ns_per_frame('BM_CarsTraffic/50') / 1e3, 'us'):>12} | routes {b.get('routes_per_minute', 0):>9.1f} /min")

# UI: a frame after one label changed, against a rebuild of the one layout root holding it.
ours = ns_per_frame("BM_FrameWithDirtyLabel/500")
peer = ns_per_frame("BM_RebuildOneLayoutRoot/500")
if ours and peer:
    r = ours / peer
    line("UI frame, one label changed (of 500)", fmt(ours / 1e3, "us"), fmt(peer / 1e3, "us"), r, "<= 1.5", r <= 1.5)

# Physics: the same overlapping pairs every step; cost against a step with the bodies apart.
for n in (100, 1000):
    b = find(f"BM_TriggerStepFixedPairs/{n}")
    apart = ns_per_frame(f"BM_TriggerStepApart/{n}")
    if b is None or apart is None:
        continue
    pairs_min, pairs_max = b.get("pairs_min", -1), b.get("pairs_max", -2)
    ours = ns_per_frame(f"BM_TriggerStepFixedPairs/{n}")
    per_pair = (ours - apart) / max(pairs_max, 1)
    line(f"trigger step, {n} characters, {int(pairs_max)} pairs", fmt(ours / 1e3, "us"), fmt(apart / 1e3, "us"),
         ours / apart, "pairs fixed", pairs_min == pairs_max and pairs_max > 0)

# Texts and the HUD (shown, no goal): one binding resolved over the shipped text table, the merge
# of a served configuration's 100,000 text rows, and a frame of ten HUD elements sliding together.
for arg, language in ((0, "English"), (1, "Russian")):
    rate = get(f"BM_ResolveBinding/{arg}", "items_per_second")
    if rate:
        print(f"{'localized binding, ' + language + ' (information)':<44} ours {fmt(1e9 / rate / 1e3, 'us'):>12}")
ns = ns_per_frame("BM_MergeServedTexts/100000")
if ns:
    print(f"{'served texts merged, 100,000 rows (information)':<44} ours {fmt(ns / 1e6, 'ms'):>12}")
rate = get("BM_HudSlideFrame", "items_per_second")
if rate:
    print(f"{'frame, ten HUD elements sliding (information)':<44} ours {fmt(1e6 / rate, 'us'):>12}")

# The hot dog truck (shown, no goal): a frame with every seat busy and its piles filling, one with
# the hire spot's carriers and an interactor at work, and a frame paying a spend area at the spender's fastest ticks with a save per tick on the file store.
for label, name in (("truck frame, seats busy, piles filling", "BM_TruckServing"),
                    ("truck frame, four carriers and an interactor", "BM_TruckAssistants"),
                    ("truck frame, paying a spend area", "BM_SpendAreaPayment")):
    ns = ns_per_frame(name)
    if ns:
        print(f"{label + ' (information)':<44} ours {fmt(ns / 1e3, 'us'):>12}")

# The gas station (shown, no goal): a frame with every pump busy, workers at the pumps, the cashier
# and the soda machine.
ns = ns_per_frame("BM_GasStationPumpsBusy")
if ns:
    print(f"{'gas station frame, every pump busy (information)':<44} ours {fmt(ns / 1e3, 'us'):>12}")

# Every venue and the city with every business bought (shown, no goal): a frame of each scene.
def scene_name(name):
    return name.split("/", 1)[1] if "/" in name else "city, every business bought"
scenes = sorted(n for n in results if n.startswith("BM_VenueFrame/") or n == "BM_CityFrame")
for name in scenes:
    ns = ns_per_frame(name)
    if ns:
        b = find(name)
        actors, queued, slots, spawners, entry, entry_slots = (
            int(b.get(k, 0)) for k in ("actors", "queued", "line_slots", "customer_spawners", "entry_queued", "entry_slots"))
        held = (f"actors {actors}, entrance lines {entry} of {entry_slots}, all lines {queued} of {slots}" if spawners > 0
                else f"actors {actors}, no spawner of walking customers")
        print(f"{'scene frame, ' + scene_name(name) + ' (information)':<44} ours {fmt(ns / 1e3, 'us'):>12} | {held}")
# No hitch: the longest frame of the first minute of play after each scene's load (the load itself
# is not timed here), and of a minute with a carving obstacle moved every frame in the busiest
# venue; beside it the mean frame of that minute. At most 4 ms.
for name in scenes + ["BM_VenueObstacle"]:
    longest = get(name, "longest_frame_ms")
    mean = get(name, "minute_mean_ms")
    if longest is None or mean is None:
        print(f"longest frame, {name}: not measured")
        failed.append(name)
        continue
    where = f"obstacle moved each frame, {find(name).get('label', '')}" if name == "BM_VenueObstacle" else scene_name(name)
    line(f"longest frame, {where}", fmt(longest, "ms"), fmt(mean, "ms mean"), longest / 4.0, "<= 4 ms", longest <= 4.0)
# The city's pigeons (shown, no goal): a frame with five flocks settled around the standing hero.
ns = ns_per_frame("BM_CityBirds")
if ns:
    print(f"{'city frame, five bird flocks (information)':<44} ours {fmt(ns / 1e3, 'us'):>12}")

# The runner: ten game minutes on the empty city, as `./scripts/run.sh --seconds 600` plays them
# for a returning player (the first run, which creates the data folder, is shown apart). The
# median of three runs.
runner = "build/play/app/runner/runner"
data = os.path.join(out, "runner-data")
shutil.rmtree(data, ignore_errors=True)

def play():
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    subprocess.run([runner, "--seconds", "600", "--data-dir", data], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wall = time.monotonic() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return wall, (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)

first_wall, first_cpu = play()
print(f"{'runner, first run (new data folder)':<44} {first_wall:.2f} s wall, {first_cpu:.2f} s CPU")
runs = sorted((play() for _ in range(3)), key=lambda r: r[0])
wall, cpu = runs[1]
line("runner --seconds 600: wall / CPU", fmt(wall, "s wall"), fmt(cpu, "s CPU"), wall / cpu, "<= 1.5", wall <= 1.5 * cpu)
speed = 600.0 / wall
line("runner: game seconds per wall second", fmt(speed, "x"), "3000 x", speed / 3000.0, ">= 1", speed >= 3000.0)

if failed:
    print(f"{len(failed)} goal(s) not met")
EOF
