#include <map>
#include <set>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/collider_2d.h"
#include "framework/presentation/post_effects/drawn_effects.h"
#include "framework/presentation/post_effects/pe_volume_manager.h"
#include "game/anomaly/kinds/anomaly_movie_controller.h"
#include "game/anomaly/scheduler/anomaly_selector.h"
#include "game/effects/thermography/thermography.h"
#include "tests/game/ingame/site_test.h"
#include "tests/support/render_test.h"

namespace orvale {
namespace {

using Controller = Ref<BaseAnomalyController>;
using Points = std::vector<Vector2>;

constexpr Vector2Int FrameSize{320, 180};
constexpr float HitRadius = 0.5f;

/// How far from what moves in a film its shadow may fall, in world units.
constexpr float FilmReach = 2;

/// Of 255, in any one channel.
constexpr int PlainDifference = 12;

/// In pixels of the small frame, each of which is 36 of a full one.
constexpr size_t LeastVisibleArea = 12;

/// A film is compressed, which may shift a lone pixel anywhere.
constexpr size_t MostStrays = 3;

/// The points of the world at which two frames of the camera on screen plainly differ.
Points Changes(const Picture& before, const Picture& after) {
    Points points;
    const uint8_t *a = before.pixels.data(), *b = after.pixels.data();
    if (before.pixels == after.pixels) return points;
    const Vector2 corner = Camera::Main()->ViewportToWorldPoint({0, 1, 0});
    const Vector2 right = Vector2(Camera::Main()->ViewportToWorldPoint({1, 1, 0})) - corner;
    const Vector2 down = Vector2(Camera::Main()->ViewportToWorldPoint({0, 0, 0})) - corner;

    for (int y = 0; y < FrameSize.y; ++y) {
        for (int x = 0; x < FrameSize.x; ++x, a += Picture::Channels, b += Picture::Channels) {
            if (abs(a[0] - b[0]) < PlainDifference && abs(a[1] - b[1]) < PlainDifference &&
                abs(a[2] - b[2]) < PlainDifference) {
                continue;
            }
            const Vector2 share = (Vector2(x, y) + 0.5f) / Vector2(FrameSize);
            points.push_back(corner + right * share.x + down * share.y);
        }
    }
    return points;
}

/// At most 40 of them, evenly spread.
Points Sample(const Points& points) {
    Points sample;
    for (size_t at = 0; at < points.size(); at += points.size() / 40 + 1) sample.push_back(points[at]);
    return sample;
}

/// Shows each anomaly of a site by itself, in real frames, and reports it.
class FairnessTest : public SiteTest {
protected:
    void ExamineSite(int64_t groupId) {
        std::set<int> examined;
        for (bool isWhole = false; !isWhole;) {
            Enter(groupId);
            SilenceNoise();
            _screen.emplace();
            isWhole = ExamineRound(examined);
            _screen.reset();
        }
    }

private:
    /// A report is filed only once in a shift, so what shares it with an earlier anomaly is left for another round.
    bool ExamineRound(std::set<int>& examined) {
        bool isWhole = true;
        for (const Controller& anomaly : controllers->BoundControllers()) {
            const bool isEvent =
                !InGameMasterManager::Instance().EventListMaster->GetEventsByAnomalyId(anomaly->AnomalyId()).empty();
            if (isEvent || examined.contains(anomaly->AnomalyId())) continue;
            if (anomaly->IsAnomaly() || registry->IsReported(anomaly->ReportAnomalyId())) {
                isWhole = false;
                continue;
            }
            examined.insert(anomaly->AnomalyId());
            Examine(anomaly);
        }
        return isWhole;
    }

    void Examine(const Controller& anomaly) {
        SCOPED_TRACE(
            fmt::format("{}.tableau: {}", InGameMasterManager::Instance().StageName(), anomaly->Owner()->name));
        const int room = anomaly->LocationData().index;
        const AnomalyDisplayType display = anomaly->AnomalyStageData().anomalyDisplayType;
        const bool needsMode = !IsShownIn(display, false, false);
        SetMode(needsMode ? display : AnomalyDisplayType::Normal);
        Look(room);
        const bool isFilm = static_cast<bool>(anomaly.As<AnomalyMovieController>());
        const Picture heatBefore = isFilm ? HeatFrame() : Picture();
        const Picture before = Frame();

        Look(room % (view->MaxLocationIndex() - 1) + 1);
        AnomalySelector::Instance()->ForceSelectAnomaly(anomaly->AnomalyId(), false);
        Step(2);
        Look(room);
        const Points changes = WatchFor(before);
        EXPECT_GE(changes.size(), LeastVisibleArea) << "can hardly be seen";
        EXPECT_LE(CountStrays(changes), MostStrays) << "changes the picture away from its place";
        if (isFilm) EXPECT_LT(Difference(heatBefore, HeatFrame()), 0.03f) << "changes the whole room in thermography";
        if (!changes.empty()) Report(anomaly, changes);

        // Its partner and its follow-ups, if they have come, are examined in their own turn.
        for (const AnomalyData& active : AnomalyManager::Records(registry->AnomalyDataList())) {
            registry->PseudoReport(active.reportAnomalyId);
        }
        Step(2);
        EXPECT_EQ(Changes(before, Frame()).size(), 0) << "leaves the room changed after its report";
    }

    /// What fades in or moves is given three seconds to show.
    Points WatchFor(const Picture& before) {
        Points most;
        for (int glance = 0; glance < 6 && most.size() < 4 * LeastVisibleArea; ++glance) {
            Step(2, 0.25f);
            if (Points changes = Changes(before, Frame()); changes.size() > most.size()) most = std::move(changes);
        }
        return most;
    }

    /// Orbs and camera faults have the whole picture for their place, a film the surroundings of its target, and
    /// the others their patches.
    size_t CountStrays(Points changes) const {
        for (const Controller& active : controllers->BoundControllers()) {
            if (!active->IsAnomaly() || active->IsReported() || active->IsDifferentLocation()) continue;
            const AnomalyType type = active->AnomalyType();
            if (type == AnomalyType::Orb || type == AnomalyType::CameraMalfunction) return 0;
            if (active.As<AnomalyMovieController>()) {
                const auto target = active->Owner()->GetComponentInChildren<Collider2D>();
                std::erase_if(changes, [&](Vector2 point) { return target->OverlapsCircle(point, FilmReach); });
            }

            for (const auto& patch : active->Owner()->GetComponentsInChildren<SpriteRenderer>()) {
                const Vector2 blur(0.2f);
                const Rect place = Rect::Between(patch->WorldBounds().Min() - blur, patch->WorldBounds().Max() + blur);
                std::erase_if(changes, [&](Vector2 point) { return place.Contains(point); });
            }
        }
        return changes.size();
    }

    /// A shadow or a glow need not take a press, but a good part of what has changed must.
    void Report(const Controller& anomaly, const Points& changes) {
        const int room = anomaly->LocationData().index;
        const uint32_t mask = 1u << anomaly->Owner()->layer;
        Points presses = Sample(changes);
        const size_t tried = presses.size();
        std::erase_if(presses, [&](Vector2 point) {
            const AnomalyData* hit = registry->TryHitAnomaly(point, HitRadius, room, mask);
            return !hit || hit->reportAnomalyId != anomaly->ReportAnomalyId();
        });
        ASSERT_GE(presses.size() * 3, tried) << "a press on what has changed is mostly a false report";

        registry->ReportEnd(registry->ReportStart(presses.front(), HitRadius, room, mask));
        Step();
        EXPECT_TRUE(anomaly->IsReported());
    }

    /// So that two frames of an unchanged room are the same.
    void SilenceNoise() {
        for (int room = 1; room < view->MaxLocationIndex(); ++room) effects->SwitchEffect<VhsVolume>(room, false);
        PEVolumeManager::Instance()->GetVolumeProfile()->Find<post::Thermography>()->noiseIntensity = 0;
    }

    Picture Frame() { return _screen->Capture(FrameSize); }

    /// The same in thermography, whatever the view has been and will be.
    Picture HeatFrame() {
        const bool wasOn = modes->IsDisplayMode(AnomalyDisplayType::Thermography);
        modes->ChangeForce(view->MaxLocationIndex(), AnomalyDisplayType::Thermography, true);
        Step();
        Picture frame = Frame();
        modes->ChangeForce(view->MaxLocationIndex(), AnomalyDisplayType::Thermography, wasOn);
        Step();
        return frame;
    }

    std::optional<TestScreen> _screen;
};

TEST_F(FairnessTest, EveryAnomalyShowsAtItsPlaceTakesAReportThereAndLeavesNoTrace) {
    for (const int64_t groupId : Sites()) ExamineSite(groupId);
}

}  // namespace
}  // namespace orvale
