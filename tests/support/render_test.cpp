/*
 * Judges whether a drawn picture matches a stored reference although graphics drivers differ
 * slightly. Two measures have to pass: the mean difference over the whole picture, and the worst
 * difference between small blocks, which finds a local fault that the mean would hide. A picture
 * that fails is saved, so that someone can look at it.
 */
#include "tests/support/render_test.h"

#include <algorithm>
#include <cmath>

#include "engine/render/offscreen_context.h"
#include "engine/system/application.h"
#include "engine/system/file_system.h"

namespace orvale {
namespace {

constexpr float MeanTolerance = 2.5f / 255;
constexpr float BlockTolerance = 14.f / 255;
constexpr int BlockSide = 8;

/// The largest difference between the mean colours of two matching blocks. Noise and an edge that falls on the next
/// pixel average out; a missing glyph does not.
float WorstBlockDifference(const Picture& first, const Picture& second) {
    // The extra column and row take what is left over: 270 lines fill 33 rows of blocks, and the
    // last 6 go into a 34th.
    const int columns = first.size.x / BlockSide + 1;
    std::vector<int> sums(static_cast<size_t>(columns * (first.size.y / BlockSide + 1) * Picture::Channels));
    const uint8_t *a = first.pixels.data(), *b = second.pixels.data();
    for (int y = 0; y < first.size.y; ++y) {
        for (int x = 0; x < first.size.x; ++x) {
            int* block = sums.data() + (y / BlockSide * columns + x / BlockSide) * Picture::Channels;
            // Differences keep their sign, so within a block +10 at one pixel and -10 at the next
            // cancel out.
            for (int channel = 0; channel < Picture::Channels; ++channel) block[channel] += *a++ - *b++;
        }
    }
    const auto [least, most] = std::ranges::minmax(sums);
    // Divides by a full block even at the edges, where a partial one counts for less: a difference
    // of 16 over 6 of 8 lines comes out as 12.
    return static_cast<float>(std::max(-least, most)) / (255 * BlockSide * BlockSide);
}

std::string Compare(const Picture& picture, const std::filesystem::path& file) {
    if (!FileSystem().Exists(file)) return "there is no such reference";
    const Picture reference = Picture::Decode(FileSystem().Read(file), file.string());
    // Has to come before the measuring, which walks both pixel arrays by the size of one.
    if (reference.size != picture.size) return "the sizes differ";

    const float mean = Difference(picture, reference);
    const float worst = WorstBlockDifference(picture, reference);
    // In a picture of 480 by 270, one block that is wholly wrong moves the mean by only about 0.13
    // of 255, far below its limit, while the block itself reads 255.
    if (mean <= MeanTolerance && worst <= BlockTolerance) return "";
    return fmt::format("they differ by {:.1f} of 255 on average, and by {:.1f} in one place", mean * 255, worst * 255);
}

}  // namespace

TestScreen::TestScreen() {
    // Never closed: that would unload the driver, and what it keeps for itself would then look like our leaks.
    [[maybe_unused]] static const auto* const context = new OffscreenContext;
    // Built here and not as a plain member, so that the context exists first.
    _renderer.emplace();
}

testing::AssertionResult LooksLike(const Picture& picture, const std::string& name) {
    const std::string problem = Compare(picture, Application::ShareFolder() / "tests/references" / (name + ".png"));
    if (problem.empty()) return testing::AssertionSuccess();

    const auto saved = (Application::ShareFolder() / "../../bin/mismatches" / (name + ".png")).lexically_normal();
    FileSystem().Replace(saved, picture.ToPng());
    return testing::AssertionFailure() << saved << " is not like the reference " << name << ": " << problem;
}

testing::AssertionResult IsNear(Color actual, Color expected, float tolerance) {
    const Color gap = actual - expected;
    // The channel that is furthest off decides, and alpha counts like the others.
    if (std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << '#' << actual.ToHex() << " is not #" << expected.ToHex();
}

float Difference(const Picture& first, const Picture& second) {
    // Pictures of unequal size count as wholly different, which also keeps the loop within both
    // arrays.
    if (first.size != second.size) return 1;
    const uint8_t *a = first.pixels.data(), *b = second.pixels.data();
    // Needs 64 bits: a picture of 3840 by 2160 can reach about 6.3 billion, more than 32 bits
    // hold.
    int64_t sum = 0;
    for (size_t at = 0, end = first.pixels.size(); at < end; ++at) sum += std::abs(a[at] - b[at]);
    return static_cast<float>(sum) / (255.f * 3 * static_cast<float>(first.size.x * first.size.y));
}

}  // namespace orvale
