/*
 * Registers the benchmarks for every scene and runs them. Most make a Visit and slide through the
 * scene in whole laps, either only building draw lists or also painting them on an offscreen
 * Screen; the one for opening times the release of a cover instead.
 */
#include <iostream>

#include "bench/reference.h"
#include "bench/screen.h"
#include "bench/visit.h"
#include "desktop/gpu_painter.h"
#include "play/floor/day_night.h"
#include "shell/scene_table.h"

// What each benchmark times, and its limit, is in docs/performance.md.

namespace bench {
namespace {

using benchmark::State;
using runtime::concat;

constexpr int TICKET_HALL = 1;
constexpr int OPENINGS = 10;  // each is followed by seconds of curtain, which are not timed

/// Times whole laps, so that every stretch of the scene counts alike. The first lap fills the caches.
void timeSlide(State& state, Visit& visit, const std::function<void(const runtime::DrawList&)>& use) {
    // Must come first: it puts the finger down and works out the length of a lap.
    visit.startSliding();
    const auto lap = [&] {
        for (int step = 0; step < visit.stepsPerLap(); ++step) use(visit.step());
    };
    // Each batch counts as a whole lap of iterations, so the reported time is that of one step.
    lap();
    while (state.KeepRunningBatch(visit.stepsPerLap())) lap();
}

void timeSteps(State& state, Visit& visit) {
    timeSlide(state, visit, [](const runtime::DrawList& list) { benchmark::DoNotOptimize(list.data()); });
}

void timeFrames(State& state, Visit& visit) {
    const Screen screen;
    const auto painter = desktop::ScreenPainter::create(screen.renderer());
    timeSlide(state, visit, [&](const runtime::DrawList& list) {
        painter->paint(list);
        screen.finishFrame();
    });
    // The counter appears only if create() chose the GPU painter.
    if (const auto* gpu = dynamic_cast<const desktop::GpuPainter*>(painter.get())) {
        constexpr double MB = 1 << 20;
        state.counters["textures_MB"] = static_cast<double>(gpu->mostTextureBytes()) / MB;
    }
}

void frame(State& state, int scene) {
    Visit visit(scene);
    timeFrames(state, visit);
}

void night(State& state, int scene) {
    Visit visit(scene);
    play::DayNightListener::getInstance().change();
    // The lamps are shown by hand after the change to night, so that the frames include them.
    for (auto* lamp : park::onStage<play::DarkLayer>()->children()) lamp->setVisible(true);
    timeFrames(state, visit);
}

void step(State& state, int scene) {
    Visit visit(scene);
    timeSteps(state, visit);
}

void crowd(State& state, int things) {
    Visit visit(TICKET_HALL);
    // The things are strewn before the timing begins, so only the steps among them count.
    visit.strew(things);
    timeSteps(state, visit);
}

void open(State& state, int scene) {
    Visit visit(scene);
    for (auto _ : state) {
        // Relaunching and pressing the cover are not timed. The clock runs from the release of the
        // finger until the first draw list is made.
        state.PauseTiming();
        visit.game().relaunch();  // so that nothing of the scene is left in any cache
        const runtime::Point cover = visit.player().findCover(scene);
        visit.game().down(cover);
        state.ResumeTiming();

        visit.game().up(cover);
        benchmark::DoNotOptimize(drawList());
        benchmark::DoNotOptimize(&visit.player().scene());  // which throws unless it is open
    }
}

template <class... Args>
auto* add(const std::string& name, Args... args) {
    // Wall time also covers the wait for the pixels in finishFrame(), which CPU time could miss.
    return benchmark::RegisterBenchmark(name.c_str(), args...)->UseRealTime()->Unit(benchmark::kMillisecond);
}

void addAll() {
    add("Reference", reference);
    for (int scene = 1; scene <= shell::SCENE_COUNT; ++scene) {
        const std::string_view key = shell::storeInfo(scene).key;
        add(concat("Frame/", key), frame, scene);
        add(concat("Night/", key), night, scene);
        add(concat("Step/", key), step, scene);
        // A fixed count keeps the library from repeating the slow untimed part until enough time
        // has been measured.
        add(concat("Open/", key), open, scene)->Iterations(OPENINGS);
    }
    for (const int things : {100, 1000}) add(concat("Crowd/", things), crowd, things);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    // Leaves with 2 for a wrong argument, while an exception ends in 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    bench::addAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
} catch (const std::exception& error) {
    std::cerr << "frolvane-bench: " << error.what() << '\n';
    return 1;
}
