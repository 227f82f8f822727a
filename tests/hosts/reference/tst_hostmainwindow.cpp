// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <khostmainwindow.h>
#include <khostoptions.h>
#include <khosttranslation.h>
#include <kpluginlibrary.h>
#include <kslidethumbnailview.h>

#include <kfakedeck.h>
#include <khosttestmain.h>

#include <khostapplication.h>
#include <khostsettings.h>
#include <kxmiddleware.h>

#include <QAction>
#include <QLabel>
#include <QLibrary>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QToolBar>

// The host window: the plug-in loaded through its two entry points, the active
// presentation shown, the account and the options.
class TestHostMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void saysWhatIsMissing_data();
    void saysWhatIsMissing();
    void entryPointsCarryTheirSource();
    void followsTheActivePresentation();
    void drawsTheSlidesInView();
    void signsOutThroughTheAccountMenu();
    void aboutShowsTheOptionsInForce();
    void speaksTheInterfaceLanguage_data();
    void speaksTheInterfaceLanguage();

private:
    static QAction *action(QWidget *window, const QString &text);
};

// Searches all descendants of the window and compares the whole text, so callers must include the
// mnemonic's ampersand, as in "E&xport". The first match wins, and the result is null when there
// is none.
QAction *TestHostMainWindow::action(QWidget *window, const QString &text)
{
    for (QAction *candidate : window->findChildren<QAction *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// Qt Test runs this after each test function and each data row, also after a failed check.
// Presentations and a signed-in user therefore do not carry over; other options a test sets must
// be reset by the test itself.
void TestHostMainWindow::cleanup()
{
    KHostApplication::instance().closeAll();
    KHostSettings::reset(KHostSettings::SignedInUser);
}

void TestHostMainWindow::saysWhatIsMissing_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("message");
    QTest::newRow("no library") << "/no/such/libvantile.so" << "/no/such/libvantile.so cannot be loaded";
    // A library that loads but has neither function: both names must appear in one message.
    QTest::newRow("neither entry point") << KHOSTSETTINGS_LIBRARY << "does not export trigger, AcceptHostMessage";
    // The recording plug-in built without AcceptHostMessage. Since the name must follow "does not
    // export" directly, the message may not list trigger, which this library has.
    QTest::newRow("one entry point") << KFAKEPLUGIN_HALF_LIBRARY << "does not export AcceptHostMessage";
}

void TestHostMainWindow::saysWhatIsMissing()
{
    QFETCH(QString, library);
    QFETCH(QString, message);
    KPluginLibrary plugin;
    QVERIFY(!plugin.load(library));
    QVERIFY2(plugin.errorString().contains(message), qPrintable(plugin.errorString()));

    // The window is built on a plug-in that failed to load: it must still open, show the reason
    // and keep the export entry disabled.
    KHostMainWindow window(plugin);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *notice = window.findChild<QLabel *>(QStringLiteral("pluginNotice"));
    QVERIFY(notice && notice->isVisible());
    QCOMPARE(notice->text(), plugin.errorString());
    QVERIFY(!action(&window, QStringLiteral("E&xport to picture presentation"))->isEnabled());
}

void TestHostMainWindow::entryPointsCarryTheirSource()
{
    KPluginLibrary plugin;
    QVERIFY2(plugin.load(KFAKEPLUGIN_LIBRARY), qPrintable(plugin.errorString()));
    // A second handle on the library the plug-in was loaded from. The system loads it once per
    // process, so fakePluginCalls returns the same static list that the entry points append to.
    QLibrary recorder(KFAKEPLUGIN_LIBRARY);
    auto calls = reinterpret_cast<QStringList *(*)()>(recorder.resolve("fakePluginCalls"));
    QVERIFY(calls);
    // The list lives as long as the library stays loaded, so earlier calls are dropped before
    // counting.
    calls()->clear();

    KHostMainWindow window(plugin);
    // The window must be the active one as soon as it is constructed; this test does not show it.
    QCOMPARE(abiGetActiveKxMainWindow(), &window);
    // isVisible() would be false for any child of a window that is not shown. isVisibleTo() tells
    // whether the notice would appear along with the window.
    QVERIFY(!window.findChild<QLabel *>(QStringLiteral("pluginNotice"))->isVisibleTo(&window));
    QAction *fileMenuEntry = action(&window, QStringLiteral("E&xport to picture presentation"));
    QCOMPARE(fileMenuEntry->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    fileMenuEntry->trigger();
    window.findChild<QToolBar *>(QStringLiteral("featuredApps"))->actions().first()->trigger();
    // One call for each of the two actions. Checking the size first also keeps at(0) and at(1)
    // within the list.
    QCOMPARE(calls()->size(), 2);
    QCOMPARE(calls()->at(0), QStringLiteral("trigger source=orp_fileMenu"));
    QVERIFY2(calls()->at(1).startsWith(QStringLiteral("AcceptHostMessage text=")), qPrintable(calls()->at(1)));
    // The toolbar's message must not name the File menu as its source, in whatever case, or the
    // two ways in could not be told apart.
    QVERIFY(!calls()->at(1).contains(QStringLiteral("orp_fileMenu"), Qt::CaseInsensitive));
}

void TestHostMainWindow::followsTheActivePresentation()
{
    // No library is loaded here: showing presentations must not depend on the plug-in.
    KPluginLibrary plugin;
    KHostMainWindow window(plugin);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *label = window.findChild<QLabel *>(QStringLiteral("deckLabel"));
    KSlideThumbnailView *thumbnails = window.thumbnails();
    QVERIFY(label->text().contains(QStringLiteral("No presentation")));

    KFakeDeck first;
    first.strName = QStringLiteral("First.pptx");
    first.open();
    QVERIFY(label->text().contains(QStringLiteral("First.pptx")));
    QVERIFY(label->text().contains(QStringLiteral("3 slides")));
    QCOMPARE(thumbnails->count(), 3);
    // The entries are there at once, but their pictures are drawn later, hence the retry.
    QTRY_COMPARE(thumbnails->drawnCount(), 3);

    KFakeDeck second;
    second.strName = QStringLiteral("Second.pptx");
    second.nSlides = 1;
    second.open();
    QVERIFY(window.windowTitle().contains(QStringLiteral("Second.pptx")));
    QVERIFY(label->text().contains(QStringLiteral("1 slide")));
    QCOMPARE(thumbnails->count(), 1);

    // Closing the second deck makes the first active again, and closing that leaves none: the
    // thumbnails go from 1 to 3 to 0.
    window.closeDeck();
    QVERIFY(label->text().contains(QStringLiteral("First.pptx")));
    QCOMPARE(thumbnails->count(), 3);
    window.closeDeck();
    QVERIFY(label->text().contains(QStringLiteral("No presentation")));
    QCOMPARE(thumbnails->count(), 0);
}

// A long deck costs a drawing per slide shown, not per slide.
void TestHostMainWindow::drawsTheSlidesInView()
{
    KPluginLibrary plugin;
    KHostMainWindow window(plugin);
    // A fixed size bounds how many thumbnails fit, which the limit of 30 out of 60 below relies
    // on.
    window.resize(640, 480);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Declared before the deck, whose callback refers to it, so that it is destroyed after the
    // deck.
    QSet<int> drawn;
    KFakeDeck deck;
    deck.nSlides = 60;
    // Set before open(), so that no drawing goes unrecorded.
    deck.onRender = [&drawn](int number) { drawn.insert(number); };
    deck.open();
    KSlideThumbnailView *thumbnails = window.thumbnails();
    QTRY_VERIFY(thumbnails->isUpToDate());
    QVERIFY(drawn.contains(1));
    QVERIFY2(drawn.size() < 30 && !drawn.contains(60), qPrintable(QString::number(drawn.size())));

    thumbnails->scrollToBottom();
    QTRY_VERIFY(thumbnails->isUpToDate());
    QVERIFY(drawn.contains(60));
    // The set holds each slide number once, so the view's count must equal the number of different
    // slides drawn, at the top and at the bottom together.
    QCOMPARE(thumbnails->drawnCount(), drawn.size());
}

void TestHostMainWindow::signsOutThroughTheAccountMenu()
{
    KHostSettings::setValue(KHostSettings::SignedInUser, QStringLiteral("alice"));
    KPluginLibrary plugin;
    KHostMainWindow window(plugin);
    QMenu *account = window.menuBar()->findChildren<QMenu *>().at(1);
    // Emitting the signal by hand runs what the window does when the menu opens, without a popup.
    // It is repeated after signing out, because the entries must then have changed.
    emit account->aboutToShow();
    QVERIFY(action(&window, QStringLiteral("Signed in as alice")));
    action(&window, QStringLiteral("Sign &out"))->trigger();
    QVERIFY(KHostSettings::value(KHostSettings::SignedInUser).toString().isEmpty());
    emit account->aboutToShow();
    QVERIFY(action(&window, QStringLiteral("&Sign in…")));
}

void TestHostMainWindow::aboutShowsTheOptionsInForce()
{
    KHostSettings::setValue(KHostSettings::CloudDiskDir, QStringLiteral("/srv/cloud disk"));
    KHostSettings::setValue(KHostSettings::EventsFile, QStringLiteral("/srv/events.jsonl"));
    KHostSettings::setValue(KHostSettings::SignedInUser, QStringLiteral("bob"));
    KHostSettings::setValue(KHostSettings::ScaleFactor, 1.5);
    KHostSettings::setValue(KHostSettings::PictureDpi, QStringLiteral("200"));
    KHostSettings::setValue(KHostSettings::LosslessPictures, true);
    KPluginLibrary plugin;
    // The load is meant to fail: the path must be listed even so.
    plugin.load(QStringLiteral("/no/such/libvantile.so"));
    const QString text = hostOptionsText(plugin);
    // Reset before the checks, since a failing QVERIFY2 returns at once and would leave these
    // options set for later tests. The signed-in user is left to cleanup().
    KHostSettings::reset(KHostSettings::CloudDiskDir);
    KHostSettings::reset(KHostSettings::EventsFile);
    KHostSettings::reset(KHostSettings::ScaleFactor);
    KHostSettings::reset(KHostSettings::PictureDpi);
    KHostSettings::reset(KHostSettings::LosslessPictures);
    // The last text combines two options set above: 200 is the picture resolution, and "PNG only"
    // follows from lossless pictures.
    for (const char *expected : {"/srv/cloud disk", "/srv/events.jsonl", "bob", "1.5", "/no/such/libvantile.so",
                                 "200 dpi, at most 16 megapixels; PNG only"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
}

void TestHostMainWindow::speaksTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("oneSlide");
    QTest::addColumn<QString>("signedOut"); // the account menu's first line
    QTest::addColumn<QString>("aboutLabel");

    const QStringList english{"&File", "&Account", "&Help"};
    QTest::newRow("Chinese") << "zh_CN" << QStringList{"文件(&F)", "账号(&A)", "帮助(&H)"}
                             << "<b>One.pptx</b> · 1 张幻灯片" << "未登录" << "LibreOffice 程序";
    QTest::newRow("British English") << "en_GB" << QStringList{"&File", "&Account", "&Help"}
                                     << "<b>One.pptx</b> · 1 slide" << "Signed out" << "LibreOffice program";
    QTest::newRow("English") << "en_US" << english << "<b>One.pptx</b> · 1 slide" << "Signed out"
                             << "LibreOffice program";
    // "C" names no language, and the expected texts are the English ones.
    QTest::newRow("no language") << "C" << english << "<b>One.pptx</b> · 1 slide" << "Signed out"
                                 << "LibreOffice program";
}

// The host's window, status and About box in the language of the option ui_language, as
// the plug-in's dialog is; the About box keeps each label apart from its value.
void TestHostMainWindow::speaksTheInterfaceLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, menus);
    QFETCH(QString, oneSlide);
    QFETCH(QString, signedOut);
    QFETCH(QString, aboutLabel);
    KHostSettings::setValue(KHostSettings::UiLanguage, language);
    // The option is needed only while this object is constructed, so it is reset right after,
    // ahead of the first check that could end the test. The object itself is declared before the
    // window and so outlives it.
    const KHostTranslation translation;
    KHostSettings::reset(KHostSettings::UiLanguage);
    // Must hold for the English and "C" rows too, not only where the texts differ from English.
    QVERIFY(translation.isLoaded());
    KPluginLibrary plugin;
    KHostMainWindow window(plugin);
    QStringList shown;
    for (QAction *menu : window.menuBar()->actions())
        shown << menu->text();
    QCOMPARE(shown, menus);
    KFakeDeck deck;
    deck.strName = QStringLiteral("One.pptx");
    deck.nSlides = 1;
    deck.open();
    // Compared whole, with markup and the singular form, unlike the substring checks in
    // followsTheActivePresentation().
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("deckLabel"))->text(), oneSlide);
    QMenu *account = window.menuBar()->actions().at(1)->menu();
    emit account->aboutToShow();
    QCOMPARE(account->actions().first()->text(), signedOut);
    // The closing tag right after the label shows that the cell holds nothing else, so the value
    // cannot have slipped into the translated text.
    QVERIFY2(hostOptionsText(plugin).contains(QStringLiteral("<td style=\"padding-right: 12px\">%1</td>").arg(aboutLabel)),
             qPrintable(hostOptionsText(plugin)));
}

VANTILE_HOST_TEST_MAIN(TestHostMainWindow)
#include "tst_hostmainwindow.moc"
