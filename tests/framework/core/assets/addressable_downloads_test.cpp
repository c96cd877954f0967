/*
 * Downloads labelled content from a server started inside the test and checks the sizes, texts,
 * progress and log lines that come back. The served folder holds a 1 MB and a 0.25 MB file under
 * the label remote, while the content folder gets the same catalogue without the files, so they
 * count as missing until fetched. Progress and texts gather in two lists that run on through the
 * downloads of one test.
 */
#include "engine/http/http_client.h"
#include "engine/http/remote_catalogue.h"
#include "engine/system/file_system.h"
#include "framework/core/assets/addressable_manager.h"
#include "framework/core/assets/byte_size.h"
#include "server/server.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

using ByteSize::BytesPerMB;
using testing::ElementsAre;

class AddressableDownloadsTest : public EngineTest {
protected:
    AddressableDownloadsTest() {
        constexpr auto Manifest = R"({"labels": {"remote": ["Inn/", "Shrine/"], "near": []}})";
        FileSystem().Replace(served.Path() / "catalogue.json", Manifest);
        FileSystem().Replace(served.Path() / "Inn/hall.txt", std::string(BytesPerMB, 'h'));
        FileSystem().Replace(served.Path() / "Shrine/gate.txt", std::string(BytesPerMB / 4, 'g'));
        WriteContent("catalogue.json", Manifest);
        Catalogue::Instance().Mount(contentFolder.Path());
        server.emplace(server::Options{.dataDir = dataFolder.Path() / "server", .contentDir = served.Path()});
        // The address can be asked for only once the server has been built, so this must follow
        // the emplace above.
        HttpClient::Instance().SetServer(server->Address());
        RemoteCatalogue::Instance().Open(dataFolder.Path() / "cache");
    }

    // Bytes of the label remote still to be fetched, or -1 when the server cannot be reached.
    int64_t Missing() { return Await(assets.GetDownloadSizeByLabelAsync("remote")); }
    bool DownloadAll(std::string label) {
        return Await(assets.DownloadAllRemoteAssetsAsync(label, onProgress, onText));
    }

    // Declared before the server and so destroyed after it, which keeps the folder object alive as
    // long as the server.
    TempFolder served;
    std::optional<server::Server> server;
    AddressableManager& assets = AddressableManager::Instance();
    std::vector<float> progress;
    std::vector<std::string> texts;
    AddressableManager::OnProgress onProgress = [this](float fraction) { progress.push_back(fraction); };
    AddressableManager::OnText onText = [this](const std::string& text) { texts.push_back(text); };
};

TEST_F(AddressableDownloadsTest, RemoteContentIsUpdatedMeasuredDownloadedAndCleared) {
    EXPECT_TRUE(Await(assets.UpdateCatalogsAsync()));
    EXPECT_TRUE(Await(assets.UpdateCatalogsAsync()));
    EXPECT_EQ(log.Count("Catalogs updated successfully"), 1);
    EXPECT_EQ(log.Count("No catalog updates available"), 1);
    EXPECT_EQ(Await(assets.GetDetailedDownloadStatusAsync()),
              (DetailedDownloadStatus{2 * BytesPerMB, BytesPerMB * 3 / 4, BytesPerMB * 5 / 4}));

    EXPECT_TRUE(DownloadAll("remote"));
    EXPECT_THAT(texts, ElementsAre("ダウンロードサイズを確認中...", "ダウンロード開始 (合計: 1.25 MB)"));
    EXPECT_EQ(progress.back(), 1);
    EXPECT_EQ(Await(assets.LoadAssetAsync<TextAsset>("Shrine/gate.txt"))->text.size(), BytesPerMB / 4u);
    // With nothing left to fetch, the call still counts as a success.
    EXPECT_TRUE(DownloadAll("remote"));
    EXPECT_EQ(texts.back(), "ダウンロードが必要なアセットはありません");

    EXPECT_TRUE(Await(assets.ClearDependencyCacheByLabelAsync("remote")));
    EXPECT_EQ(Missing(), BytesPerMB * 5 / 4);
    // The label near lists no files, and the call then fetches whatever is missing, which takes
    // Missing from 1.25 MB to 0.
    EXPECT_TRUE(DownloadAll("near"));
    EXPECT_THAT(texts, testing::Contains("全アセットをダウンロード中 (合計: 1.25 MB)"));
    EXPECT_EQ(texts.back(), "ダウンロード完了");
    EXPECT_EQ(Missing(), 0);
}

TEST_F(AddressableDownloadsTest, AListGoesOnPastAFailure) {
    // The failed first entry does not stop the second, whose backslash becomes a slash. One of two
    // done gives a progress of 0.5, and only the 1 MB file stays missing.
    EXPECT_FALSE(Await(assets.DownloadDependenciesListAsync({"Nowhere", "Shrine\\gate.txt"}, onProgress, onText)));
    EXPECT_EQ(log.Count("Failed to download: Nowhere"), 1);
    EXPECT_THAT(texts, ElementsAre("Shrine/gate.txt"));
    EXPECT_EQ(progress.back(), 0.5f);
    EXPECT_EQ(Missing(), BytesPerMB);
}

TEST_F(AddressableDownloadsTest, WithoutTheServerNothingIsReportedAsSuccess) {
    server.reset();
    EXPECT_FALSE(Await(assets.UpdateCatalogsAsync()));
    EXPECT_EQ(log.Count("Failed to update catalogs: "), 1);
    EXPECT_EQ(log.Count("successfully"), 0);
    // The -1 keeps a failed query apart from 0, which means that nothing is left to fetch.
    EXPECT_EQ(Missing(), -1);
    EXPECT_FALSE(DownloadAll("remote"));
    EXPECT_THAT(texts.back(), testing::StartsWith("エラー: "));
    EXPECT_FALSE(Await(assets.DownloadDependenciesByLabelAsync("remote", onProgress)));
    EXPECT_EQ(log.Count("Failed to download dependencies for label remote"), 1);
    EXPECT_THAT(progress, testing::Each(0));
}

}  // namespace
}  // namespace orvale
