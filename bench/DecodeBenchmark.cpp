#include "Alternating.h"
#include "Goals.h"
#include "Photograph.h"
#include "SetupCtrls.h"
#include "TPicture.h"

#include <jpeglib.h>

#include <memory>

namespace {

// libjpeg-turbo as its manual shows it, into a buffer of 32-bit pixels: the least any
// decode of these bytes can cost.
std::unique_ptr<unsigned char[]> BareDecode(const QByteArray& data)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    const std::size_t stride = std::size_t(info.output_width) * 4;
    std::unique_ptr<unsigned char[]> pixels(new unsigned char[stride * info.output_height]);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.get() + info.output_scanline * stride;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pixels;
}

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
        [&] { benchmark::DoNotOptimize(BareDecode(data).get()); },
    }, [&] { image.SetPicture(TPicture()); });
    state.counters["ours"] = fastest[0];
    state.counters["reference"] = fastest[1];
}
BENCHMARK(DecodePhotograph)->Iterations(200)->Unit(benchmark::kMillisecond);

const bool goal = RegisterCounterGoal("Decoding the photograph into the board image", "DecodePhotograph", "us", 1.05);

} // namespace
