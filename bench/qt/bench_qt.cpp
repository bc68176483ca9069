// Speed of the table window's drawing: pasting a card (its picture already
// rendered for the size), rendering a card's SVG the first time at a size, a
// filled box, and reading a pixel. Run under Xvfb or with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "card_pictures.h"
#include "qt_platform.h"

using namespace velmora;

namespace {

// A table window whose drawing area is a 1920 x 1080 screen less its menu bar.
qt::QtPlatform& table() {
    static qt::QtPlatform* ui = [] {
        auto* p = new qt::QtPlatform;
        p->showTable();
        p->window().setGeometry(0, 0, 1920, 1080);
        QApplication::processEvents();
        return p;
    }();
    return *ui;
}

void BM_PasteCard(benchmark::State& state) {
    qt::QtPlatform& ui = table();
    const double w = 104, h = 193;
    for (int c = 1; c <= 40; ++c) ui.pasteCard(c, 0, 0, w, h);  // rendered before timing
    int i = 0;
    for (auto _ : state) {
        const int card = i % 40 + 1;
        ui.pasteCard(card, 300 + (i % 8) * (w + 4), 200 + (i / 8 % 3) * (h + 4), w, h);
        // The window repaints between the game's steps, as it would while waiting.
        if (++i % 64 == 0) QApplication::processEvents();
    }
    QApplication::processEvents();
}
BENCHMARK(BM_PasteCard);

void BM_RenderCardFirstTime(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        // A size never used before, so the SVG is rendered.
        const QImage& image = qt::pictures().face(i % 40 + 1, QSize(104, 193 + 1 + i));
        benchmark::DoNotOptimize(image.constBits());
        ++i;
    }
    qt::pictures().clear();
}
BENCHMARK(BM_RenderCardFirstTime)->Iterations(200);

void BM_FillBox(benchmark::State& state) {
    qt::QtPlatform& ui = table();
    int i = 0;
    for (auto _ : state) {
        ui.fillBox(300, 200, 300 + 106, 200 + 195, kTableGreen);
        if (++i % 64 == 0) QApplication::processEvents();
    }
}
BENCHMARK(BM_FillBox);

void BM_ReadPixel(benchmark::State& state) {
    qt::QtPlatform& ui = table();
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ui.pixel(100 + i++ % 1000, 500));
}
BENCHMARK(BM_ReadPixel);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
