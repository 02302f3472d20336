#include "bench/Alternating.h"
#include "bench/BareJpegDecode.h"
#include "bench/Goals.h"
#include "bench/Photograph.h"
#include "platform/TPicture.h"
#include "setupctrls/SetupCtrls.h"

namespace {

// The photograph decoded into the board image's bitmap, as the description loads it,
// against the bare decode of the same bytes. Each starts with no decoded picture alive.
void DecodePhotograph(benchmark::State& state)
{
    const QByteArray data = PhotographBytes();
    TBoardImage image(nullptr);
    const std::vector<double> fastest = AlternatingFastest(state, {
        [&] {
            TPicture picture;
            picture.LoadFromJpegData(data);
            image.SetPicture(picture);
            benchmark::DoNotOptimize(image.Picture().Graphic().constBits());
        },
        [&] { benchmark::DoNotOptimize(BareJpegDecode(data).constBits()); },
    }, [&] { image.SetPicture(TPicture()); });
    state.counters["ours"] = fastest[0];
    state.counters["reference"] = fastest[1];
}
BENCHMARK(DecodePhotograph)->Iterations(200)->Unit(benchmark::kMillisecond);

const bool goal = RegisterCounterGoal("Decoding the photograph into the board image", "DecodePhotograph", "us", 1.05);

} // namespace
