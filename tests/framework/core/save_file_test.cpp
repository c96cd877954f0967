#include "framework/core/save/save_file.h"

#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/system/file_system.h"
#include "tests/support/engine_test.h"

namespace orvale {
namespace {

class SaveFileTest : public EngineTest {
protected:
    static SaveFile& Store() { return SaveFile::Instance(); }

    std::filesystem::path File(std::string suffix = "") const { return dataFolder.Path() / ("savedata.dat" + suffix); }
    std::string OnDisk(std::string suffix = "") const { return FileSystem().Read(File(suffix)); }

    void StartWith(std::string_view bytes) {
        Restart();
        FileSystem().Replace(File(), bytes);
    }
};

TEST_F(SaveFileTest, WritesItsExactFormatAndOnlyAfterAChange) {
    Store().Save();
    EXPECT_FALSE(exists(File()));
    Store().DeleteKey("absent");
    Store().Save();
    EXPECT_EQ(OnDisk(), "{}");

    Store().SetString("Name", "夜\"勤");
    Store().SetFloat("Tenth", 0.1f);
    Store().SetDouble("Third", 1.0 / 3);
    Store().SetBool("Flag", true);
    Store().SetLong("Long", -9'000'000'000);
    Store().Save();
    EXPECT_EQ(OnDisk(), R"({
  "Name": "夜\"勤",
  "Tenth": "0.1",
  "Third": "0.333333333333333",
  "Flag": "True",
  "Long": "-9000000000"
})");

    Restart();
    EXPECT_EQ(Store().GetFloat("Tenth"), 0.1f);
    EXPECT_EQ(Store().GetLong("Long"), -9'000'000'000);
    remove(File());
    Store().Save();
    EXPECT_FALSE(exists(File()));
}

TEST_F(SaveFileTest, GivesTheDefaultForWhatItCannotRead) {
    StartWith(
        "\xEF\xBB\xBF"
        R"({"empty": "", "word": "12ab", "huge": "3000000000", "comma": "0,5", "yes": " tRUE ",
                                 "signed": " +7 ", "grouped": "1,234.5", "bare": 4})");
    EXPECT_TRUE(Store().HasKey("empty"));
    EXPECT_EQ(Store().GetString("empty", "default"), "default");
    EXPECT_EQ(Store().GetInt("word", -1), -1);
    EXPECT_EQ(Store().GetInt("huge", -1), -1);
    EXPECT_EQ(Store().GetFloat("comma", -1), -1);
    EXPECT_TRUE(Store().GetBool("word", true));

    EXPECT_TRUE(Store().GetBool("yes"));
    EXPECT_EQ(Store().GetInt("signed"), 7);
    EXPECT_EQ(Store().GetDouble("grouped"), 1234.5);
    EXPECT_EQ(Store().GetInt("bare"), 4);
}

TEST_F(SaveFileTest, TakesABlankFileQuietly) {
    for (const char* blank : {"", " \n", "null", "{}"}) {
        StartWith(blank);
        Store().SetInt("a", 1);
        Store().Save();
    }
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
    EXPECT_FALSE(exists(File(".damaged-1")));
}

TEST_F(SaveFileTest, KeepsEveryDamagedFileAside) {
    int number = 0;
    for (const std::string garbage : {"\x01\xFF garbage", "[1]", R"({"a": "1", "b": {}})", R"({"a": "1)"}) {
        StartWith(garbage);
        EXPECT_FALSE(Store().HasKey("a"));
        EXPECT_EQ(log.Take("[Framework | SaveFile]</color> Failed to deserialize JSON: "), 1);

        Store().SetInt("b", 2);
        Store().Save();
        EXPECT_EQ(OnDisk(".damaged-" + std::to_string(++number)), garbage);
        EXPECT_EQ(OnDisk(), "{\n  \"b\": \"2\"\n}");
    }
}

TEST_F(SaveFileTest, NeverOverwritesAnUnreadableFileThatItCannotMove) {
    struct LockedDisk : FileSystem {
        std::string Read(const Path&) const override { throw std::runtime_error("cannot read"); }
        void Rename(const Path&, const Path&) override { throw std::runtime_error("cannot rename"); }
    };
    StartWith(R"({"precious": "1"})");
    Provide<FileSystem>(std::make_shared<LockedDisk>());

    Store().SetInt("a", 1);
    Store().Save();
    EXPECT_EQ(log.Count("cannot read"), 1);
    EXPECT_EQ(log.Count("cannot rename"), 1);
    EXPECT_EQ(OnDisk(), R"({"precious": "1"})");
}

TEST_F(SaveFileTest, LosesNothingToAFullDisk) {
    StartWith(R"({"a": "old"})");
    create_symlink("/dev/full", File(".tmp"));
    Store().SetString("a", "new");
    Store().Save();
    EXPECT_EQ(log.Count("No space left on device"), 1);
    EXPECT_EQ(OnDisk(), R"({"a": "old"})");

    Store().Save();
    EXPECT_EQ(OnDisk(), "{\n  \"a\": \"new\"\n}");
}

TEST_F(SaveFileTest, StaysWholeWhenTheProcessIsKilledWhileSaving) {
    const auto padding = [](int generation) { return std::string(4096, static_cast<char>('a' + generation % 26)); };
    const auto saveNext = [&] {
        const int generation = Store().GetInt("generation") + 1;
        Store().SetInt("generation", generation);
        Store().SetString("padding", padding(generation));
        Store().Save();
    };
    std::minstd_rand chance(1);

    for (int round = 0, generation = 0; round < 200; ++round) {
        int firstSaved[2];
        ASSERT_EQ(pipe(firstSaved), 0);
        const pid_t saver = fork();
        ASSERT_NE(saver, -1);
        if (saver == 0) {
            alarm(60);
            saveNext();
            for (close(firstSaved[1]);;) saveNext();
        }
        close(firstSaved[1]);
        char nothing;
        EXPECT_EQ(read(firstSaved[0], &nothing, 1), 0);
        close(firstSaved[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % 5000));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        Restart();
        const int before = std::exchange(generation, Store().GetInt("generation"));
        ASSERT_GT(generation, before) << "round " << round;
        ASSERT_EQ(Store().GetString("padding"), padding(generation)) << "round " << round;
    }
}

}  // namespace
}  // namespace orvale
