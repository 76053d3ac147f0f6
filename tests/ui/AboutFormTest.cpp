// The About window: texts, picture, the bare title bar, and the link through the dialog service.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include "reference/ServerAddress.h"
#include "ui/AboutForm.h"

using zelvora::TAboutForm;

namespace {

class UrlRecorder : public zelvora::DialogService {
  public:
    std::vector<std::string> opened;
    void ShowMessage(zelvora::MessageKind, const std::string&) override {}
    bool AskYesNo(const std::string&) override { return false; }
    std::optional<std::string> AskSaveFileName(const std::string&) override { return {}; }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
};

TEST(AboutForm, ShowsNameVersionNoticeAndPicture) {
    UrlRecorder dialogs;
    TAboutForm form(dialogs);
    EXPECT_EQ(form.windowTitle().toStdString(), "About Zelvora");
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(form.Title->text().toStdString(), "Zelvora");
    EXPECT_TRUE(form.Title->font().italic());
    EXPECT_EQ(form.Title->font().pixelSize(), 24);
    EXPECT_EQ(form.Image1->size(), QSize(48, 48));
    ASSERT_FALSE(form.Image1->pixmap().isNull());
    EXPECT_EQ(form.Button1->text().toStdString(), "OK");

    form.setVersionText("Version 1.5.2.0");
    form.setCopyrightText("Copyright (C) 2024-2026 The Zelvora developers");
    EXPECT_EQ(form.VersionText->text().toStdString(), "Version 1.5.2.0");
    EXPECT_EQ(form.CopyrightText->text().toStdString(),
              "Copyright (C) 2024-2026 The Zelvora developers");
    // The design size holds whatever the texts.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
}

TEST(AboutForm, LinkShowsAndOpensTheMakersHomePage) {
    UrlRecorder dialogs;
    ::setenv("ZELVORA_SERVER_URL", "https://maker.example.net", 1);
    TAboutForm form(dialogs);
    EXPECT_TRUE(form.Label1->text().contains("https://maker.example.net"));
    EXPECT_FALSE(form.Label1->openExternalLinks());
    emit form.Label1->linkActivated("https://maker.example.net");
    ::unsetenv("ZELVORA_SERVER_URL");
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(dialogs.opened[0], "https://maker.example.net");
}

TEST(AboutForm, NoLinkWithoutServer) {
    UrlRecorder dialogs;
    ::setenv("ZELVORA_SERVER_URL", "", 1);
    TAboutForm form(dialogs);
    EXPECT_TRUE(form.Label1->isHidden());
    emit form.Label1->linkActivated(QString());
    ::unsetenv("ZELVORA_SERVER_URL");
    EXPECT_TRUE(dialogs.opened.empty());
}

TEST(AboutForm, OkClosesWithAccepted) {
    UrlRecorder dialogs;
    TAboutForm form(dialogs);
    form.show();
    form.Button1->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(dialogs.opened.empty());
}

}  // namespace
