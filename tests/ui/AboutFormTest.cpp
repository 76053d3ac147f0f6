// The About window: texts, picture, the bare title bar, and the link through the dialog service.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "reference/ServerAddress.h"
#include "support/RecordingDialogs.h"
#include "support/ScopedEnv.h"
#include "ui/AboutForm.h"

using zelvora::AboutWindow;
using zelvora::test::Child;

namespace {

using zelvora::test::RecordingDialogs;
using zelvora::test::ScopedEnv;

// The window is never shown here: title, flags and labels are read straight after construction,
// and the texts handed in later are checked the same way.
TEST(AboutForm, ShowsNameVersionNoticeAndPicture) {
    RecordingDialogs dialogs;
    AboutWindow form(dialogs);
    EXPECT_EQ(form.windowTitle().toStdString(), "About Zelvora");
    // The flags are a bit mask, so the AND gives zero only while the hint is absent; a set close
    // or system menu bit fails the test.
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(Child<QLabel>(form, "Title")->text().toStdString(), "Zelvora");
    EXPECT_TRUE(Child<QLabel>(form, "Title")->font().italic());
    EXPECT_EQ(Child<QLabel>(form, "Title")->font().pixelSize(), 24);
    EXPECT_EQ(Child<QLabel>(form, "Image1")->size(), QSize(48, 48));
    // The size check above would also pass for an empty label; a null pixmap is what tells that no
    // picture was loaded.
    ASSERT_FALSE(Child<QLabel>(form, "Image1")->pixmap().isNull());
    EXPECT_EQ(Child<QPushButton>(form, "Button1")->text().toStdString(), "OK");

    form.setVersionText("Version 1.5.2.0");
    form.setCopyrightText("Copyright (C) 2024-2026 The Zelvora developers");
    EXPECT_EQ(Child<QLabel>(form, "VersionText")->text().toStdString(), "Version 1.5.2.0");
    EXPECT_EQ(Child<QLabel>(form, "CopyrightText")->text().toStdString(),
              "Copyright (C) 2024-2026 The Zelvora developers");
    // The design size holds whatever the texts.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
}

TEST(AboutForm, LinkShowsAndOpensTheMakersHomePage) {
    RecordingDialogs dialogs;
    // Declared before the window, so the variable is set when the constructor runs and, as locals
    // go in reverse order, still set when the window is destroyed.
    const ScopedEnv server("ZELVORA_SERVER_URL", "https://maker.example.net");
    AboutWindow form(dialogs);
    EXPECT_TRUE(Child<QLabel>(form, "Label1")->text().contains("https://maker.example.net"));
    // With openExternalLinks on, QLabel opens the address itself and does not emit linkActivated,
    // so the dialog service would never hear of it.
    EXPECT_FALSE(Child<QLabel>(form, "Label1")->openExternalLinks());
    // Qt signals are public functions, so the test can emit this one itself instead of finding the
    // link's place and clicking it.
    emit Child<QLabel>(form, "Label1")->linkActivated("https://maker.example.net");
    ASSERT_EQ(dialogs.OpenedUrls.size(), 1u);
    EXPECT_EQ(dialogs.OpenedUrls[0], "https://maker.example.net");
}

TEST(AboutForm, NoLinkWithoutServer) {
    RecordingDialogs dialogs;
    const ScopedEnv server("ZELVORA_SERVER_URL", "");
    AboutWindow form(dialogs);
    // isHidden() rather than !isVisible(): the window is not shown, so isVisible() would be false
    // for a label that was never hidden too.
    EXPECT_TRUE(Child<QLabel>(form, "Label1")->isHidden());
    emit Child<QLabel>(form, "Label1")->linkActivated(QString());
    EXPECT_TRUE(dialogs.OpenedUrls.empty());
}

TEST(AboutForm, OkClosesWithAccepted) {
    RecordingDialogs dialogs;
    AboutWindow form(dialogs);
    form.show();
    Child<QPushButton>(form, "Button1")->click();
    // A dialog's result starts as Rejected, so this holds only if the button accepts the dialog;
    // merely closing it would not do.
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(dialogs.OpenedUrls.empty());
}

}  // namespace
