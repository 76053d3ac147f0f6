// What the real dialogs make of the program's texts.
#include <gtest/gtest.h>

#include "ui/QtDialogService.h"

namespace zelvora {
namespace {

// Checks two text conversions by exact strings. A lone CR and a CR LF pair each become one LF, so
// "\r\n\n" yields two breaks, not three.
TEST(QtDialogService, CarriageReturnsBreakLinesInTheBox) {
    EXPECT_EQ(DisplayLineBreaks("fields. \r\rIf this"), QStringLiteral("fields. \n\nIf this"));
    EXPECT_EQ(DisplayLineBreaks("CountryIDs.txt.\r\n\nUsing"),
              QStringLiteral("CountryIDs.txt.\n\nUsing"));
    EXPECT_EQ(DisplayLineBreaks("plain"), QStringLiteral("plain"));
}

TEST(QtDialogService, FileFiltersKeepTheirDescriptions) {
    // The patterns after the bars go, since the description already holds them in parentheses, and
    // ";;" separates the entries.
    EXPECT_EQ(QtFileFilter("ADIF file (*.adi)|*.adi"), QStringLiteral("ADIF file (*.adi)"));
    EXPECT_EQ(QtFileFilter("ADIF file (*.adi)|*.adi|All files (*)|*"),
              QStringLiteral("ADIF file (*.adi);;All files (*)"));
}

}  // namespace
}  // namespace zelvora
