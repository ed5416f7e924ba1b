// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutTab.h"

#include "AboutLayout.h"
#include "DesignedGeometry.h"
#include "Folders.h"
#include "LinkLabel.h"
#include "LinkOpener.h"
#include "Links.h"
#include "Look.h"
#include "PageView.h"
#include "PlainTextView.h"
#include "Translations.h"
#include "Version.h"
#include "WebPanes.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(AboutTab)
};

const QString crlf = QStringLiteral("\r\n");

namespace layout = aboutlayout;

// The object name comes from the English caption, whatever language the caption is shown in.
QGroupBox* frame(QWidget* parent, const char* caption, const QRect& where, design::Follow follow)
{
    const QString english = QLatin1String(caption);
    auto* box = new QGroupBox(Texts::tr(caption), parent);
    box->setObjectName(english == QLatin1String("Update Notifier") ? QStringLiteral("FrameUpdate")
                                                                   : QStringLiteral("Frame") + english);
    design::place(box, where, follow);
    QPalette pal = box->palette();
    pal.setColor(QPalette::WindowText, readableOn(frameBlue(), {pal.color(QPalette::Window)}));
    box->setPalette(pal);
    return box;
}

QPlainTextEdit* textBox(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                        design::Follow follow)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    design::place(box, place, follow);
    box->setReadOnly(true);
    setPlainTextFromFile(box, text);
    return box;
}

// Where the two panes' pages come from, as it is in this build.
QString panesText()
{
    const QUrl base(siteBase());
    if (base.isLocalFile())
        return Texts::tr("The video guide and the update notifier come with the program and need no online "
                         "connection.");
    return Texts::tr("The video guide and the update notifier are loaded from %1 and need an online "
                     "connection.")
        .arg(base.host());
}

} // namespace

QString AboutTab::aboutText()
{
    const QString gap = crlf + crlf + crlf;
    return tr("Program Name: Tallyvault") + crlf + tr("Version: ") + QLatin1String(version::shortText) + crlf
        + tr("Description: Keeps track of the Sega games, systems and accessories you own.") + gap
        + tr("Contact: the Tallyvault developers, through the Tallyvault home page.") + gap
        + tr("Help: The video guide on the right shows how to add games, edit your lists, "
             "make backups and print. Questions and suggestions are always welcome on the "
             "Tallyvault home page.")
        + gap + panesText() + gap
        + tr("Tallyvault is made by the Tallyvault developers (see the Tallyvault home page). "
             "It comes with ABSOLUTELY NO WARRANTY. It is free software: you may give copies to others "
             "and change it under the conditions of the GNU General Public License, version 3 or any "
             "later version.")
        + gap + tr("The catalogues' regions, serials and box-art names, and the releases of Europe, Japan, "
                   "Brazil, Australia, Korea and Asia, are made from libretro-database "
                   "(https://github.com/libretro/libretro-database) by its contributors, under the Creative "
                   "Commons Attribution-ShareAlike 4.0 licence.")
        + gap + tr("Have fun with your collection! Tallyvault is free of charge.") + crlf;
}

QString AboutTab::donateText()
{
    return tr("If you like this program consider donating by clicking the donate button on the right.") + crlf
        + crlf + tr("Thank You!") + crlf;
}

AboutTab::AboutTab(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AboutTab"));

    auto* about = frame(this, QT_TRANSLATE_NOOP("AboutTab", "About"), layout::aboutFrame, design::growsTall);
    auto* text = textBox(about, QStringLiteral("Text12"), aboutText(), layout::aboutText, design::growsTall);
    setFieldLook(text, grey());
    // Read, not typed in: one Tab stop, where the arrows move a caret through the text so that
    // a keyboard or screen-reader user can read it line by line; Tab goes on.
    text->setFocusPolicy(Qt::TabFocus);
    text->setTabChangesFocus(true);
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text->setAccessibleName(tr("About Tallyvault"));
    QFont sansSerif = design::font(QStringLiteral("MS Sans Serif"), 8.25);
    sansSerif.setStyleHint(QFont::SansSerif);
    text->setFont(sansSerif);

    m_videoFrame = frame(this, QT_TRANSLATE_NOOP("AboutTab", "Video"), layout::videoFrame, design::grows);
    m_updateFrame = frame(
        this, QT_TRANSLATE_NOOP("AboutTab", "Update Notifier"), layout::updateFrame, design::movesDown);

    auto* donate
        = frame(this, QT_TRANSLATE_NOOP("AboutTab", "Donate"), layout::donateFrame, design::spansBottom);
    auto* note = textBox(donate, QStringLiteral("Text14"), donateText(), layout::donateText, design::stays);
    note->setFrameShape(QFrame::NoFrame);
    note->setFocusPolicy(Qt::NoFocus);
    note->setAccessibleName(tr("Donate"));
    // Four short lines in a low frame: no room for the usual inner margin.
    note->document()->setDocumentMargin(0);
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackground(note, buttonFace());

    auto* picture = new LinkLabel(QString(), donate);
    picture->setObjectName(QStringLiteral("Image5"));
    picture->setPixmap(design::scaled(QPixmap(installPath(QStringLiteral("Images/donate.png")))));
    design::place(picture, layout::donatePicture, design::movesRight);
    picture->setToolTip(tr("Click to Donate!"));
    picture->setAccessibleName(tr("Donate"));
    connect(picture, &LinkLabel::clicked, this, [] { LinkOpener::open(donateUrl()); });
}

void AboutTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_panesCreated)
        createPanes();
}

void AboutTab::createPanes()
{
    m_panesCreated = true;
    const auto pane = [](QGroupBox* parent, const QString& name, const QString& spoken, const QString& page,
                         const QRect& place, design::Follow follow) {
        auto* view = new PageView(parent);
        view->setObjectName(name);
        view->setAccessibleName(spoken);
        design::place(view, place, follow);
        // The guide names the buttons as this window shows them: its page in the window's language.
        view->setUrl(webpanes::pageUrl(webpanes::localisedPage(page, translationLanguage())));
        view->show();
    };
    // Named by what they show: the big pane holds the guide, whatever its frame's caption says.
    pane(m_videoFrame, QStringLiteral("WebBrowser2"), tr("Guide"), QStringLiteral("index.html"), layout::videoPane,
         design::grows);
    pane(m_updateFrame, QStringLiteral("WebBrowser5"), m_updateFrame->title(), QStringLiteral("update1.html"),
         layout::updatePane, design::stays);
}

} // namespace tallyvault
