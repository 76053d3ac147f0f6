#include "ReleaseNotesForm.h"

#include <QFile>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "HelpForm.h"

namespace zelvora {

QString ReleaseNotesText() {
    InitHelpResources();
    QFile file(":/release-notes.txt");
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    text.remove('\r');
    while (text.endsWith('\n')) text.chop(1);
    return text;
}

}  // namespace zelvora

TReleaseNotesForm::TReleaseNotesForm(QWidget* parent) : QDialog(parent) {
    setObjectName("ReleaseNotesForm");
    setWindowTitle("Release Notes");

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setToolTipDuration(0);
    RichEdit1->setTabStopDistance(40);
    RichEdit1->setPlainText(zelvora::ReleaseNotesText());

    Button1 = new QPushButton("&OK", this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RichEdit1, 1);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);
    resize(560, 460);
}
