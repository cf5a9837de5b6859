// The block "Copy All" puts on the clipboard: the converter's listing lines for the views
// of the window, in both readings of the decimal, whatever the Signed box says.
#include "NotationReport.h"
#include "CalcState.h"

#include <gtest/gtest.h>

TEST(NotationReportTest, EveryViewTextListsTheViewsInTheConvertersWords) {
    ResetCalcState();
    EXPECT_EQ(EveryViewText(0xC0A8012Du), "hex                   C0A8012D\n"
                                          "dec unsigned          3232235821\n"
                                          "dec signed            -1062731475\n"
                                          "oct                   30052000455\n"
                                          "bin                   11000000101010000000000100101101\n"
                                          "ip                    192.168.1.45\n"
                                          "ascii                 ...-\n"
                                          "float                 -5.2501435\n");
}

// The decimal texts borrow the Signed flag; the window's own choice is back afterwards.
TEST(NotationReportTest, LeavesTheSignedChoiceAsItWas) {
    for (const bool isSigned : {false, true}) {
        ResetCalcState();
        CalcState.Signed = isSigned;
        const std::string text = EveryViewText(0xFFFFFFFFu);
        EXPECT_NE(text.find("dec signed            -1\n"), std::string::npos);
        EXPECT_EQ(CalcState.Signed, isSigned);
    }
    ResetCalcState();
}
