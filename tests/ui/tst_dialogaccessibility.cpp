// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the export dialog, the help panel and its card.
#include "kdialogdriver.h"

#include <kcustomserassistant.h>
#include <kexportloadingtips.h>
#include <kcustomerservicewidget.h>
#include <kvantiletitlewidget.h>

#include <kpluginresources.h>

#include <kfakedeck.h>
#include <khostapplication.h>
#include <khostsettings.h>
#include <khosttestmain.h>

#include <QAccessible>
#include <QDir>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// The focusable controls under `node` that have no name to be read out.
void collectUnnamed(QAccessibleInterface *node, QStringList *unnamed, int *focusable)
{
    // Covers a widget without an interface as well as a child that cannot be had.
    if (!node)
        return;
    const QAccessible::State state = node->state();
    // Controls on pages that are not showing are invisible and passed over, so one walk judges
    // just the page in front. A caller has to bring up each page it wants checked.
    if (state.focusable && !state.invisible) {
        ++*focusable;
        if (node->text(QAccessible::Name).trimmed().isEmpty()) {
            // An interface need not stand for a QObject, hence the "?". A button without a name is
            // reported as its class and object name, such as QPushButton "startButton".
            QObject *object = node->object();
            *unnamed << QStringLiteral("%1 \"%2\"").arg(QLatin1String(object ? object->metaObject()->className() : "?"),
                                                       object ? object->objectName() : QString());
        }
    }
    // Goes down through every node, counted or not: a plain container takes no focus itself but
    // holds controls that do.
    for (int i = 0; i < node->childCount(); ++i)
        collectUnnamed(node->child(i), unnamed, focusable);
}

} // namespace

// The tests share the host's settings and presentations. Each opens its own dialog, and cleanup()
// puts the shared state back, so none depends on what the one before it left.
class TestDialogAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerPluginResources(); }
    void cleanup()
    {
        // Runs after a failed test and after each data row too, where a QVERIFY has returned
        // early. The dialogs go before the presentations they were opened over.
        KDialogDriver::closeAll();
        KHostSettings::reset(KHostSettings::SignedInUser);
        KHostSettings::reset(KHostSettings::UiLanguage);
        KHostApplication::instance().closeAll();
    }
    void everyControlHasAName_data();
    void everyControlHasAName();
    void windowsHaveTheirShownTitles();
    void failureIsAnAlertAndTheOverlayBusy();
    void namesAreInTheHostsLanguage();
    void contactCardIsReachedAndRead();
};

void TestDialogAccessibility::everyControlHasAName_data()
{
    // The index expected of the dialog's page stack: 0 home, 1 success, 2 failure.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("folder"); // exported into, for the result pages
    QTest::addColumn<bool>("help");
    QTest::newRow("home page") << 0 << QString() << false;
    QTest::newRow("success page") << 1 << QDir::tempPath() << false;
    // No file can be created directly in /proc, whatever rights the test runs with, so the export
    // is sure to end on the failure page.
    QTest::newRow("failure page") << 2 << "/proc" << false;
    QTest::newRow("help panel and card") << 0 << QString() << true;
}

void TestDialogAccessibility::everyControlHasAName()
{
    QFETCH(int, page);
    QFETCH(QString, folder);
    QFETCH(bool, help);
    KFakeDeck deck;
    const auto document = deck.open();
    // Without a signed-in user, starting the export brings up the host's sign-in prompt instead of
    // a result page.
    KHostSettings::setValue(KHostSettings::SignedInUser, QStringLiteral("tester"));
    // Only the success row exports into this directory, which keeps the picture deck out of the
    // shared temporary folder and removes it at the end. The failure row is given /proc itself.
    QTemporaryDir exports(folder + QStringLiteral("/accessibility-XXXXXX"));
    QPointer<KVantileDlg> dialog = KDialogDriver::open();
    QVERIFY(dialog);
    if (!folder.isEmpty())
        QVERIFY(KDialogDriver::exportInto(dialog, page == 1 ? exports.path() : folder, true));
    // Compared without waiting: the click on start comes back only after the export has run and
    // the page has changed.
    QCOMPARE(KDialogDriver::currentPage(dialog), page);
    QWidget *window = dialog;
    // For the help row the walk begins at the panel instead of the dialog, and the contact card is
    // opened first so that its controls are visible and count.
    if (help) {
        KCustomSerAssistant::instance()->showPanel(dialog->findChild<KVantileTitleWidget *>());
        window = dialog->findChild<KCustomerServiceWidget *>();
        QVERIFY(window && window->isVisible());
        // The type matters as much as the name, for labels in the panel are called "contact" too.
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("contact")), Qt::LeftButton);
    }

    QStringList unnamed;
    int focusable = 0;
    collectUnnamed(QAccessible::queryAccessibleInterface(window), &unnamed, &focusable);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    // Keeps the check above from passing on nothing: a null interface or an empty tree would give
    // no unnamed controls, but 0 focusable ones.
    QVERIFY(focusable >= 4);
}

void TestDialogAccessibility::windowsHaveTheirShownTitles()
{
    QPointer<KVantileDlg> dialog = KDialogDriver::open();
    QVERIFY(dialog);
    // The expected title is taken from the label on screen, not from a literal, so the test holds
    // in whichever language the dialog came up.
    const QString shown = dialog->findChild<QLabel *>(QStringLiteral("titleLabel"))->text();
    QCOMPARE(QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Name), shown);
    KCustomSerAssistant::instance()->showPanel(dialog->findChild<KVantileTitleWidget *>());
    auto *panel = dialog->findChild<KCustomerServiceWidget *>();
    QVERIFY(panel);
    QCOMPARE(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name),
             panel->findChild<QLabel *>(QStringLiteral("title"))->text());
}

void TestDialogAccessibility::failureIsAnAlertAndTheOverlayBusy()
{
    QPointer<KVantileDlg> dialog = KDialogDriver::open();
    QVERIFY(dialog);
    // No export is run: the failure page and the overlay exist, with their roles and names, as
    // soon as the dialog is open.
    QAccessibleInterface *failure = QAccessible::queryAccessibleInterface(dialog->findChild<QWidget *>("failPage"));
    QCOMPARE(failure->role(), QAccessible::AlertMessage);
    // Context and source text must match those of the dialog's own string, or the lookup falls
    // back to the English text.
    QCOMPARE(failure->text(QAccessible::Name), QCoreApplication::translate("KVantileDlg", "Export failed"));
    QAccessibleInterface *overlay = QAccessible::queryAccessibleInterface(dialog->findChild<KExportLoadingTips *>());
    QVERIFY(overlay->state().busy);
    // Read out as it is shown, in the dialog's language.
    QCOMPARE(overlay->text(QAccessible::Name),
             QCoreApplication::translate("KExportLoadingTips", "Exporting picture ppt, please wait"));
    // Decoration is passed over: the title bar's icon, the numbers of the advantages.
    int decorations = 0;
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        // A label showing text has a null pixmap and is no decoration. The slide thumbnails are
        // pictures too, but they are content, so they are left out of the rule.
        if (label->pixmap(Qt::ReturnByValue).isNull() || label->objectName().startsWith(QLatin1String("slideThumbnail")))
            continue;
        ++decorations;
        QVERIFY2(QAccessible::queryAccessibleInterface(label)->state().invisible, qPrintable(label->objectName()));
    }
    // Without a least number, the loop would pass if it met no picture at all.
    QVERIFY(decorations >= 5);
}

void TestDialogAccessibility::namesAreInTheHostsLanguage()
{
    // Set before the dialog is built, so that its texts are made in this language; cleanup() takes
    // it back.
    KHostSettings::setValue(KHostSettings::UiLanguage, QStringLiteral("zh_CN"));
    QPointer<KVantileDlg> dialog = KDialogDriver::open();
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("closeButton"))->accessibleName(), QStringLiteral("关闭"));
    QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("selectDirButton"))->accessibleName(),
             QStringLiteral("选择导出目录"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("输出图片PPT"));
}

// The card takes the keys when it opens, and its picture is read out as a named one.
void TestDialogAccessibility::contactCardIsReachedAndRead()
{
    QPointer<KVantileDlg> dialog = KDialogDriver::open();
    QVERIFY(dialog);
    KCustomSerAssistant::instance()->showPanel(dialog->findChild<KVantileTitleWidget *>());
    auto *panel = dialog->findChild<KCustomerServiceWidget *>();
    QVERIFY(panel && panel->isVisible());
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("contact")), Qt::LeftButton);
    auto *close = panel->findChild<QPushButton *>(QStringLiteral("cardClose"));
    QVERIFY(close && close->isVisible());
    // Waits, since the focus may arrive through the event loop after the click has returned.
    QTRY_COMPARE(QApplication::focusWidget(), close);

    QLabel *picture = nullptr;
    // Several labels may bear this name; the last one found is kept, and the checks below hold it
    // to be the one with the picture.
    for (QLabel *label : panel->findChildren<QLabel *>(QStringLiteral("contact")))
        picture = label;
    QVERIFY(picture);
    QVERIFY(!picture->pixmap(Qt::ReturnByValue).isNull());
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(picture);
    // The opposite of the decorations: this picture carries information, so it must not be hidden
    // from the reader.
    QVERIFY(!read->state().invisible);
    QCOMPARE(read->role(), QAccessible::Graphic);
    // Compared with the plain English text, so this relies on the interface language being back at
    // its default.
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Customer service contact code"));
}

VANTILE_HOST_TEST_MAIN(TestDialogAccessibility)
#include "tst_dialogaccessibility.moc"
