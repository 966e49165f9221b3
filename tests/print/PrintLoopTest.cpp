// The print loop: a job prints page 1 alone unless the view sets a page
// count, and stops when the view clears m_bContinuePrinting.
#include <gtest/gtest.h>

#include "platform/framework/View.h"
#include "platform/print/PageDc.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/RecordingDc.h"

namespace print_test {
namespace {

// Stands in for a real view and draws nothing. It records the page number of each OnPrint call, so
// a test can compare the order and number of printed pages.
class CountingView : public CView {
public:
    void OnDraw(CDC*) override {}
    void OnPrint(CDC*, CPrintInfo* pInfo) override { printed.push_back(pInfo->m_nCurPage); }
    void OnPrepareDC(CDC*, CPrintInfo* pInfo) override
    {
        // With stopAfter at 0 the view never stops the job. The flag is cleared while the unwanted
        // page is being prepared: for stopAfter 2 that is page 3, which must then not reach
        // OnPrint, so {1, 2} is expected.
        if (pInfo && stopAfter && pInfo->m_nCurPage > stopAfter)
            pInfo->m_bContinuePrinting = FALSE;
    }
    std::vector<UINT> printed;
    UINT stopAfter = 0;
};

struct LoopCase {
    const char* name;
    UINT maxPage;  // 0: no page count
    UINT stopAfter;
    std::vector<UINT> printed;
    // Calls of the callback, one fewer than the pages printed because page 1 does not count: three
    // pages give 2. A page the view refuses must not count either.
    int pagesStarted;
};

const LoopCase kLoopCases[] = {
    {"no_page_count_prints_page_1", 0, 0, {1}, 0},
    {"three_pages", 3, 0, {1, 2, 3}, 2},
    {"view_stops_after_2", 5, 2, {1, 2}, 1},
};

class PrintLoop : public ::testing::TestWithParam<LoopCase> {};

TEST_P(PrintLoop, PrintsThePagesItShould)
{
    const LoopCase& c = GetParam();
    CountingView view;
    view.stopAfter = c.stopAfter;
    CPrintInfo info;
    if (c.maxPage)
        info.SetMaxPage(c.maxPage);
    platform::print::PageDc page(std::make_unique<platform::print::RecordingDc>());
    int pagesStarted = 0;
    platform::print::PrintPages(view, page.Dc(), info, [&] {
        ++pagesStarted;
        return true;
    });
    EXPECT_EQ(view.printed, c.printed);
    EXPECT_EQ(pagesStarted, c.pagesStarted);
}

INSTANTIATE_TEST_SUITE_P(Jobs, PrintLoop, ::testing::ValuesIn(kLoopCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace print_test
