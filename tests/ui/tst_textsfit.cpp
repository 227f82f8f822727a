// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdialogdriver.h"

#include <kcustomerservicewidget.h>
#include <kexportloadingtips.h>
#include <kqrcodewidget.h>

#include <kdpiscaling.h>
#include <kpluginresources.h>

#include <kfakedeck.h>
#include <khostapplication.h>
#include <khostsettings.h>
#include <khosttestmain.h>
#include <kscalefactorguard.h>

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

using namespace KDialogDriver;

namespace {

// What a label shows as one line, without the markup of a rich-text one.
QString shownText(const QLabel *label)
{
    // Measuring the raw markup would count tags as text and report widths that never appear on
    // screen, so rich text is first reduced to what it displays.
    if (!Qt::mightBeRichText(label->text()))
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// Room a push button leaves for its text beside its icon.
int textRoom(const QPushButton *button)
{
    int room = button->contentsRect().width();
    // An icon takes its own width plus a gap of 4 px: a contents width of 120 with a 16 px icon
    // leaves 100 for the text.
    if (!button->icon().isNull())
        room -= button->iconSize().width() + 4;
    return room;
}

// Every label and button of `window` that is shown whose text is wider than the widget
// gives it, and every focusable control that lies outside the window.
QStringList faultsOf(QWidget *window)
{
    QStringList faults;
    const QRect inside = window->rect();
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Visibility is judged relative to `window`, so the pages of a stack that are not current
        // drop out. Children that belong to another top-level window are skipped too.
        if (!widget->isVisibleTo(window) || widget->window() != window)
            continue;
        const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                            : widget->objectName();
        // The position is mapped into the coordinates of `window` first, because a nested widget's
        // own geometry is relative to its parent. A control reported here still goes through the
        // text checks below.
        if (widget->focusPolicy() != Qt::NoFocus
            && !inside.contains(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())))
            faults.append(QStringLiteral("%1 lies outside its window").arg(name));

        QString text;
        int room = 0;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // A wrapped label breaks its lines to fit, and must be high enough for them.
            if (label->wordWrap()) {
                if (!label->text().isEmpty() && label->height() < label->heightForWidth(label->width()))
                    faults.append(QStringLiteral("%1 \"%2\" needs %3 px of height, has %4")
                                      .arg(name, label->text())
                                      .arg(label->heightForWidth(label->width()))
                                      .arg(label->height()));
                continue;
            }
            text = shownText(label);
            // The contents rectangle leaves out the frame but not the label's margin, which is
            // taken off both sides: 100 px with a margin of 4 leaves 92.
            room = label->contentsRect().width() - 2 * label->margin();
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            text = button->text();
            room = textRoom(button);
        } else if (auto *option = qobject_cast<QCheckBox *>(widget)) {
            // The size hint already includes the indicator and its spacing, so it is compared with
            // the whole width instead of measuring the text alone.
            if (option->sizeHint().width() > option->width())
                faults.append(QStringLiteral("%1 \"%2\" is cut").arg(name, option->text()));
            continue;
        }
        // Widgets of other kinds arrive here with no text, as do labels that show only a picture.
        if (text.isEmpty())
            continue;
        const int needed = widget->fontMetrics().horizontalAdvance(text);
        if (needed > room)
            faults.append(QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(name, text).arg(needed).arg(room));
    }
    return faults;
}

} // namespace

// Runs one pass through the dialog for each data row of language and scale, gathering layout
// faults at every stop and failing once at the end with the full list. Settings made in
// initTestCase() hold for all rows, while cleanup() closes what a row opened.
class TestTextsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyTextFits_data();
    void everyTextFits();

private:
    QTemporaryDir m_folder;
    QTemporaryDir m_cloudDisk;
};

void TestTextsFit::initTestCase()
{
    QVERIFY(m_folder.isValid());
    registerPluginResources();
    KHostSettings::setValue(KHostSettings::CloudDiskDir, m_cloudDisk.path());
    KHostSettings::setValue(KHostSettings::SignedInUser, QStringLiteral("alice"));
}

void TestTextsFit::cleanup()
{
    // This runs after every row, also when a failed check left the test function early, so no row
    // inherits an open dialog or deck.
    KDialogDriver::closeAll();
    KHostApplication::instance().closeAll();
    KHostSettings::reset(KHostSettings::UiLanguage);
}

void TestTextsFit::everyTextFits_data()
{
    addLanguageAndScaleRows();
}

// On every page, over the overlay, in the help panel and on its card.
void TestTextsFit::everyTextFits()
{
    QFETCH(QString, language);
    QFETCH(double, scale);
    // The language and the scale are set before the dialog opens, so that it is built with both.
    KHostSettings::setValue(KHostSettings::UiLanguage, language);
    const KScaleFactorGuard scaleFactor(scale);
    KFakeDeck deck;
    deck.strName = QStringLiteral("Quarterly review.pptx");
    deck.open();
    QPointer<KVantileDlg> dialog = open();
    QVERIFY(dialog);
    // Faults are collected, not checked at once, so one run lists those of every page it reached.
    QStringList faults;
    const auto look = [&faults](const QString &where, QWidget *window) {
        for (const QString &fault : faultsOf(window))
            faults.append(where + QStringLiteral(": ") + fault);
    };

    look(QStringLiteral("home page"), dialog);
    // The advantages keep clear of their strip's right edge as of its left when it grows.
    const QWidget *strip = dialog->findChild<QWidget *>(QStringLiteral("pDescWidget"));
    const QRect advantages = strip->childrenRect();
    const int leftGap = advantages.left();
    // QRect::right() is the last pixel inside, hence the extra 1: a strip 800 wide whose children
    // end at 769 has 30 px left over.
    const int rightGap = strip->width() - 1 - advantages.right();
    QVERIFY2(rightGap >= qMin(leftGap, int(24 * scale)), qPrintable(QStringLiteral("%1 px left, %2 px right").arg(leftGap).arg(rightGap)));
    auto *overlay = dialog->findChild<KExportLoadingTips *>();
    overlay->show();
    overlay->showSlideProgress(12, 48);
    look(QStringLiteral("overlay"), overlay);
    // Once hidden, the overlay is passed over by the later looks at the dialog.
    overlay->hide();

    QVERIFY(click(dialog, "customerLink"));
    auto *panel = dialog->findChild<KCustomerServiceWidget *>();
    QVERIFY(panel);
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    look(QStringLiteral("help panel"), panel);
    // The contact link keeps clear of the "solved" button as the row keeps clear of its ends.
    auto *contact = panel->findChild<QPushButton *>(QStringLiteral("contact"));
    const QPushButton *solved = nullptr;
    for (const QPushButton *button : panel->findChildren<QPushButton *>()) {
        // The button is recognised by its dynamic property, not by an object name.
        if (button->property("source_ic").toString() == QLatin1String("resolved"))
            solved = button;
    }
    QVERIFY(contact && solved);
    // Both positions are relative to the parent, so the buttons must share one. A contact link
    // ending at pixel 179 and a button starting at 204 are 24 px apart.
    const int contactGap = solved->x() - contact->geometry().right() - 1;
    QVERIFY2(contactGap >= dpiScaledInt(24), qPrintable(QStringLiteral("%1 px between them").arg(contactGap)));
    QTest::mouseClick(contact, Qt::LeftButton);
    auto *card = panel->findChild<KQrCodeWidget *>();
    QVERIFY(card && card->isVisible());
    look(QStringLiteral("contact card"), panel);
    panel->hide();

    // Nothing here creates the folder "gone", so the export fails and the dialog turns to its
    // failure page. Going back then allows the second export, into a folder that exists.
    QVERIFY(exportInto(dialog, QDir::toNativeSeparators(m_folder.filePath(QStringLiteral("gone"))), false));
    QCOMPARE(currentPage(dialog), 2);
    look(QStringLiteral("failure page"), dialog);
    QVERIFY(click(dialog, "backButton"));
    QVERIFY(exportInto(dialog, QDir::toNativeSeparators(m_folder.path()), true));
    QCOMPARE(currentPage(dialog), 1);
    look(QStringLiteral("success page"), dialog);

    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

VANTILE_HOST_TEST_MAIN(TestTextsFit)
#include "tst_textsfit.moc"
