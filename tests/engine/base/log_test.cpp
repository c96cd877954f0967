/*
 * Logs a hundred numbered lines into a file with a size limit, then reads it back to check that an
 * unbroken run up to the newest line remains.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace orvale {
namespace {

TEST(LogFile, KeepsOnlyItsNewestWholeLinesOnceItPassesItsLimit) {
    const TempFolder folder;
    const auto file = folder.Path() / "orvale.log";
    constexpr int Lines = 100, Limit = 1000;
    Log::CopyTo(file, Limit);
    for (int line = 0; line < Lines; ++line) Log::Info(fmt::format("line {} of the log, padded to be longer", line));
    // An empty path ends the copying; the line after it would fail the pattern below if it reached
    // the file.
    Log::CopyTo({});
    Log::Info("not copied");

    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    EXPECT_LE(text.str().size(), Limit);
    // Trimming may go down to half the limit, with 50 bytes of slack for a line of about 40.
    EXPECT_GE(text.str().size(), Limit / 2 - 50);

    std::vector<int> numbers;
    for (std::string line; std::getline(text, line);) {
        int number = -1;
        EXPECT_EQ(std::sscanf(line.c_str(), "line %d of the log, padded to be longer", &number), 1) << line;
        numbers.push_back(number);
    }
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(numbers.back(), Lines - 1);
    for (std::size_t i = 1; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], numbers[i - 1] + 1);
}

}  // namespace
}  // namespace orvale
