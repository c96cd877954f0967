/*
 * Runs the remote catalogue against a real server, with a proxy between them that can spoil a
 * transfer. One manifest is written both to the served folder and to the game's own content, so
 * both sides start out agreed on what is remote. Tests publish other bytes or spoil a transfer,
 * then compare download sizes with the files left in the cache folder. Launch must follow Serve,
 * since it points the client at the proxy that Serve has just made.
 */
#include "engine/http/remote_catalogue.h"

#include "engine/assets/catalogue.h"
#include "engine/http/http_client.h"
#include "engine/system/file_system.h"
#include "protocol/digest.h"
#include "server/server.h"
#include "tests/support/engine_test.h"
#include "tests/support/faulty_proxy.h"

namespace orvale {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr auto Manifest = R"({"labels": {"remote": ["Far/Inn/", "Far/Shrine/"]}})";
const std::string Film(300'000, 'f');

class RemoteContent : public EngineTest {
protected:
    RemoteContent() {
        Publish("catalogue.json", Manifest);
        Publish("Far/Inn/hall.webp", "hall");
        Publish("Far/Inn/film.bin", Film);
        Publish("Far/Shrine/gate.txt", "gate!");
        // The same bytes as gate.txt, so the two are stored as one file and count once: 4 +
        // 300'000 + 5 = 300'009 bytes for all that is remote.
        Publish("Far/Shrine/twin.txt", "gate!");
        Publish("Near/secret.txt", "not for download");
        WriteContent("catalogue.json", Manifest);
        WriteContent("Near/local.txt", "local");
        Serve();
        Launch();
    }

    void Publish(const std::string& name, std::string_view bytes) { FileSystem().Replace(served.Path() / name, bytes); }

    void Serve() {
        // The proxy goes first, since it was built on the address of the server that the next line
        // replaces. The new one is told the digest of Film, the file that the faults are aimed at.
        proxy.reset();
        server.emplace(server::Options{.dataDir = dataFolder.Path() / "server", .contentDir = served.Path()});
        proxy.emplace(server->Address(), protocol::DigestOf(Film));
    }

    void Launch() {
        Restart();
        HttpClient::Instance().SetServer(proxy->Address());
        Remote().Open(cache);
    }

    static RemoteCatalogue& Remote() { return RemoteCatalogue::Instance(); }
    std::int64_t Size(const std::string& key = "remote") { return Await(Remote().DownloadSize({key})); }
    void Download(const std::string& key = "remote") { Await(Remote().Download({key}).task); }
    static std::string Text(const std::string& address) { return Catalogue::Instance().Load<TextAsset>(address)->text; }

    std::vector<std::string> CachedBytes() const {
        std::vector<std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator(cache)) {
            // The cache's own listing is skipped. Directory order is unspecified, so tests that
            // expect two files compare without order.
            if (entry.path().filename() != "catalogue.json") all.push_back(FileSystem().Read(entry.path()));
        }
        return all;
    }

    TempFolder served;
    const std::filesystem::path cache = dataFolder.Path() / "cache";
    std::optional<server::Server> server;
    std::optional<FaultyProxy> proxy;
};

TEST_F(RemoteContent, IsMeasuredDownloadedLoadedAndKeptForTheNextRun) {
    EXPECT_EQ(Size(), 300'009);
    EXPECT_EQ(Size("Far/Shrine/gate.txt"), 5);
    EXPECT_EQ(Size("Near/local.txt"), 0);
    EXPECT_THROW(Size("no such key"), std::runtime_error);
    EXPECT_THAT(Remote().Addresses(),
                ElementsAre("Far/Inn/film.bin", "Far/Inn/hall.png", "Far/Shrine/gate.txt", "Far/Shrine/twin.txt"));

    const auto download = Remote().Download({"remote"});
    Await(download.task);
    EXPECT_EQ(download.Progress(), 1);
    EXPECT_EQ(Text("Far/Inn/hall.png"), "hall");

    Launch();
    // Launch has pointed the client at the proxy, so this has to come after it. From here on the
    // content must come from the cache alone.
    HttpClient::Instance().SetServer({false, "127.0.0.1", 1});
    EXPECT_THROW(Await(Remote().CheckForUpdate()), std::runtime_error);
    EXPECT_EQ(Size(), 0);
    EXPECT_TRUE(Remote().Download({"remote"}).task.IsDone());
    EXPECT_EQ(Text("Far/Shrine/twin.txt"), "gate!");
}

TEST_F(RemoteContent, AnUpdateFetchesOnlyWhatChangedAndDropsWhatIsNoLongerListed) {
    Download();
    EXPECT_FALSE(Await(Remote().CheckForUpdate()));

    Publish("Far/Inn/hall.webp", "new hall");
    Serve();
    Launch();
    ASSERT_TRUE(Await(Remote().CheckForUpdate()));
    Remote().ApplyUpdate();
    // The old hall is dropped and nothing fetched yet, which leaves the 8 bytes of "new hall" to
    // download.
    EXPECT_THAT(CachedBytes(), UnorderedElementsAre(Film, "gate!"));
    EXPECT_EQ(Size(), 8);
    Download();
    EXPECT_EQ(Text("Far/Inn/hall.png"), "new hall");
}

TEST_F(RemoteContent, ACutOrChangedBundleFailsLeavesNoBadFileAndSucceedsNextTime) {
    for (const auto fault : {FaultyProxy::Fault::CutHalfway, FaultyProxy::Fault::ChangeLastByte}) {
        proxy->fault = fault;
        EXPECT_THROW(Download(), std::runtime_error);
        Step();
        // How far the other files got is left open, and an empty cache passes too. What matters is
        // that no part of Film stays behind.
        EXPECT_THAT(CachedBytes(), testing::Each(testing::AnyOf("hall", "gate!")));
        EXPECT_FALSE(Catalogue::Instance().Locate("Far/Inn/film.bin"));
    }
    proxy->fault = FaultyProxy::Fault::None;
    Download();
    EXPECT_EQ(Text("Far/Inn/film.bin"), Film);
}

TEST_F(RemoteContent, CanBeRemovedByKeyOrAltogether) {
    Download();
    Remote().RemoveFromCache({"Far/Inn/hall.png"});
    // Film went with hall.png, though it was not named: 300'000 + 4 bytes are to be fetched again,
    // while "gate!" stays.
    EXPECT_EQ(Size(), 300'004);
    EXPECT_FALSE(Catalogue::Instance().Locate("Far/Inn/hall.png"));
    Remote().ClearCache();
    EXPECT_THAT(CachedBytes(), testing::IsEmpty());
}

TEST_F(RemoteContent, TheCacheLimitEvictsOtherBundlesOrRefusesTheDownload) {
    Download("Far/Shrine/gate.txt");
    // One byte less than the 300'009 of everything, so that download is refused. The two files of
    // Far/Inn/ need 300'004, which fits alone but not beside the 5 bytes of "gate!", so those are
    // evicted.
    Remote().SetMaxCacheSize(300'008);
    EXPECT_THROW(Download(), std::runtime_error);
    EXPECT_THAT(CachedBytes(), ElementsAre("gate!"));
    Download("Far/Inn/hall.png");
    EXPECT_THAT(CachedBytes(), UnorderedElementsAre(Film, "hall"));
}

TEST_F(RemoteContent, TheServerCannotReplaceWhatIsNotRemote) {
    Publish("catalogue.json", R"({"labels": {"remote": ["Near/", "Far/Shrine/"]}})");
    Download();
    // Near/ is missing from the game's own manifest and Far/Inn/ from the server's, so just the
    // folder named by both is fetched.
    EXPECT_THAT(CachedBytes(), ElementsAre("gate!"));
}

TEST_F(RemoteContent, ADamagedCatalogueFileIsFetchedAgainAndTheHookSeesEveryRequest) {
    FileSystem().Replace(cache / "catalogue.json",
                         R"({"bundles": [{"name": "Far/Inn/a", "sha256": "../x", "size": 1}]})");
    Launch();
    int requests = 0;
    Remote().requestHook = [&](HttpRequest&) { ++requests; };
    Download();
    // One request for the catalogue and one for each distinct content: hall, Film and the "gate!"
    // that two addresses share.
    EXPECT_EQ(requests, 4);
}

}  // namespace
}  // namespace orvale
