/*
 * Captures each room of each site in three views, measures how much of the picture can be made
 * out, and pastes the captures into one sheet per site for looking over. A failed measure does not
 * stop the run, so the sheet is written regardless.
 */
#include <algorithm>

#include "engine/system/application.h"
#include "engine/system/file_system.h"
#include "tests/game/ingame/site_test.h"
#include "tests/support/render_test.h"

namespace orvale {
namespace {

constexpr Vector2Int FrameSize{480, 270};
constexpr int Across = 3;
constexpr int Rooms = 6;
constexpr std::array Views{AnomalyDisplayType::Normal, AnomalyDisplayType::Infrared, AnomalyDisplayType::Thermography};

/// How much of a frame is neither lost in black nor burnt out, from 0 to 1.
float ReadableShare(const Picture& frame) {
    int readable = 0, sampled = 0;
    for (int y = 0; y < frame.size.y; y += 6) {
        for (int x = 0; x < frame.size.x; x += 6, ++sampled) {
            const Color color = frame.At(x, y);
            const auto [least, most] = std::minmax({color.r, color.g, color.b});
            // The brightest channel decides what is too dark and the darkest what is burnt out, so
            // pure red still counts as readable.
            if (most > 0.06f && least < 0.75f) ++readable;
        }
    }
    return static_cast<float>(readable) / static_cast<float>(sampled);
}

void Paste(const Picture& frame, int cell, Picture& sheet) {
    // Cells run left to right, then down: cell 4 is column 1, row 1, with its corner at (480,
    // 270). The frame must be of FrameSize and the cell within the sheet, as neither is checked.
    const Vector2Int corner = Vector2Int(cell % Across, cell / Across) * FrameSize;
    const int rowBytes = FrameSize.x * Picture::Channels;
    for (int y = 0; y < FrameSize.y; ++y) {
        std::copy_n(frame.pixels.begin() + y * rowBytes, rowBytes,
                    sheet.pixels.begin() + ((corner.y + y) * sheet.size.x + corner.x) * Picture::Channels);
    }
}

using ReadabilityTest = SiteTest;

TEST_F(ReadabilityTest, MostOfEveryRoomCanBeMadeOutInEveryView) {
    for (const int64_t groupId : Sites()) {
        Enter(groupId);
        TestScreen screen;
        // Three views of six rooms make 18 cells, or six rows of three, and each view fills two
        // rows.
        Picture sheet = Picture::Filled(FrameSize * Vector2Int(Across, Views.size() * Rooms / Across), Color::Black);
        int cell = 0;
        for (const AnomalyDisplayType mode : Views) {
            SetMode(mode);
            for (int room = 1; room <= Rooms; ++room) {
                Look(room);
                const Picture frame = screen.Capture(FrameSize);
                EXPECT_GT(ReadableShare(frame), 0.6f) << groupId << "/room_" << room << ".png in " << EnumName(mode);
                Paste(frame, cell++, sheet);
            }
        }
        const auto file = Application::ShareFolder() / fmt::format("../../shots/Stage{}.png", groupId);
        FileSystem().Replace(file.lexically_normal(), sheet.ToPng());
    }
}

}  // namespace
}  // namespace orvale
