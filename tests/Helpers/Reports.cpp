/*
 * Makes every report of the library count in a test: `ReportsOf` notes the positions of the
 * reports it collects, and a listener that `main` installs fails the test at whose end a new
 * report stands at any other position.
 */
#include "Helpers/Reports.h"

#include <ZEDozeva/Support/HVError.h>

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <sstream>

namespace {

/// The positions in the error list of the reports that tests have asked for.
std::set<std::size_t> expected;

class UnexpectedReports : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo &) override
    {
        const Lines lines = HVDetail::CopyOfErrorList();
        for (; checked < lines.size(); ++checked)
            if (!expected.contains(checked))
                ADD_FAILURE() << "Unexpected report: " << lines[checked];
    }

    // Goes on from test to test, so a report is judged once, at the first test end after it.
    std::size_t checked = 0;
};

} // namespace

Lines ReportsOf(const std::function<void()> &action)
{
    const std::size_t before = HVDetail::CopyOfErrorList().size();
    action();
    const Lines lines = HVDetail::CopyOfErrorList();
    for (std::size_t i = before; i < lines.size(); ++i)
        expected.insert(i);
    return {lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()};
}

std::string PrintedBy(const std::function<void()> &action)
{
    std::ostringstream text;
    std::streambuf *original = std::cerr.rdbuf(text.rdbuf());
    action();
    // `std::cerr` must leave the buffer of `text` before that goes out of scope.
    std::cerr.rdbuf(original);
    return text.str();
}

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // The listener list takes ownership and deletes the listener.
    testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedReports);
    return RUN_ALL_TESTS();
}
