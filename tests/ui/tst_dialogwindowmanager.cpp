// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The export dialog over a host window on a real X server under a window manager
// (withwindowmanager.sh starts both), driven with real clicks and keys through xdotool,
// and where the X server, not Qt, says the windows are.
#include "kdialogdriver.h"

#include <kcustomerservicewidget.h>
#include <kfocusring.h>
#include <kdirectorychooser.h>
#include <kexportloadingtips.h>
#include <khomepage.h>
#include <kvantiledlg.h>

#include <kdpiscaling.h>
#include <kpluginresources.h>

#include <keventrecorder.h>
#include <kfakedeck.h>
#include <khostapplication.h>
#include <khostsettings.h>
#include <khosttestmain.h>
#include <kscalefactorguard.h>

#include <kxmiddlewarehost.h>

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

namespace {

// Runs an X tool while this process goes on handling its events, as a user's program
// does while the mouse moves; its standard output.
QString runXTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        return QString();
    QElapsedTimer timer;
    timer.start();
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 20000)
        QTest::qWait(10);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

void xdotool(const QStringList &arguments)
{
    runXTool(QStringLiteral("xdotool"), arguments);
}

QString number(int value)
{
    return QString::number(value);
}

// A window manager starting beside a loaded machine's other tests takes seconds to give
// the first window its focus.
constexpr int WindowManagerPatience = 20000;

// Where the X server shows the window, whatever Qt believes.
QRect realGeometry(QWidget *window)
{
    const QString info = runXTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), number(int(window->winId()))});
    const auto field = [&info](const char *name) {
        const QRegularExpression pattern(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(name)));
        return pattern.match(info).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
}

// The top-most of the windows the window manager stacks.
WId topWindow()
{
    const QString stacking =
        runXTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    const QStringList ids = stacking.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    return ids.isEmpty() ? 0 : WId(ids.last().trimmed().toULong(nullptr, 16));
}

void clickAt(const QPoint &point)
{
    xdotool({QStringLiteral("mousemove"), number(point.x()), number(point.y()), QStringLiteral("click"),
             QStringLiteral("1")});
}

// As a hand clicks: the pointer goes near, then onto the point, rests there, and clicks.
void clickAtHumanSpeed(const QPoint &point)
{
    xdotool({QStringLiteral("mousemove"), number(point.x() - 40), number(point.y() - 20), QStringLiteral("sleep"),
             QStringLiteral("0.3"), QStringLiteral("mousemove"), number(point.x()), number(point.y()),
             QStringLiteral("sleep"), QStringLiteral("0.6"), QStringLiteral("click"), QStringLiteral("1")});
}

void pressKey(const char *key)
{
    xdotool({QStringLiteral("key"), QString::fromLatin1(key)});
}

double luminance(QRgb colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

} // namespace

class TestDialogWindowManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void staysAboveTheHostWindow();
    void opensCentredOverTheHostWindow();
    void dragMovesByWhatTheMouseMoved();
    void clickOnTheTitleStripLeavesTheDialogInPlace();
    void exportKeepsTheDialogsPlace();
    void helpPanelsShadowIsNeverDark();
    void resultPageTakesTheKeysAfterAClick_data();
    void resultPageTakesTheKeysAfterAClick();
    void signInPromptTakesTheScale();
    void hostsSignInBoxKeepsTheKeys();

private:
    // Opens the dialog over the host's window, as the entry point does.
    KVantileDlg *openDialog();

    std::unique_ptr<QMainWindow> m_pHost;
    QPointer<QMenu> m_pFileMenu;
    QTemporaryDir m_tempDir;
};

void TestDialogWindowManager::initTestCase()
{
    QVERIFY(m_tempDir.isValid());
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    registerPluginResources();
    KHostSettings::setValue(KHostSettings::SignedInUser, QStringLiteral("tester"));
}

void TestDialogWindowManager::init()
{
    m_pHost = std::make_unique<QMainWindow>();
    m_pFileMenu = m_pHost->menuBar()->addMenu(QStringLiteral("&File"));
    m_pFileMenu->addAction(QStringLiteral("Open"));
    m_pHost->resize(960, 640);
    m_pHost->move(100, 60);
    m_pHost->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pHost.get(), WindowManagerPatience));
    // As a user who works in the host: xfwm4 now and then leaves the first window of a
    // program it has had no input from without the focus.
    if (!QTest::qWaitForWindowActive(m_pHost.get(), 1000))
        clickAt(realGeometry(m_pHost.get()).center());
    QVERIFY(QTest::qWaitForWindowActive(m_pHost.get(), WindowManagerPatience));
    KxMiddlewareHost::setActiveMainWindow(m_pHost.get());
}

void TestDialogWindowManager::cleanup()
{
    KDialogDriver::closeAll();
    m_pHost.reset();
    KHostApplication::instance().closeAll();
}

KVantileDlg *TestDialogWindowManager::openDialog()
{
    auto *dialog = new KVantileDlg(m_pHost.get());
    dialog->show();
    if (!QTest::qWaitForWindowActive(dialog, WindowManagerPatience))
        return nullptr;
    // The window manager places the window once it is mapped, and Qt learns where: on a
    // loaded machine well after it is active.
    if (!QTest::qWaitFor([dialog] { return dialog->geometry() == realGeometry(dialog); }, WindowManagerPatience))
        return nullptr;
    return dialog;
}

void TestDialogWindowManager::staysAboveTheHostWindow()
{
    QPointer<KVantileDlg> dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowHandle()->transientParent(), m_pHost->windowHandle());

    // A click on the host beside the dialog, then on its File menu.
    const QRect host = realGeometry(m_pHost.get());
    clickAt(host.bottomLeft() + QPoint(30, -30));
    const QPoint fileMenu = m_pHost->menuBar()->mapToGlobal(
        m_pHost->menuBar()->actionGeometry(m_pFileMenu->menuAction()).center());
    clickAt(fileMenu);
    QTest::qWait(300);
    QCOMPARE(topWindow(), dialog->winId());
    QVERIFY(!m_pFileMenu->isVisible());
    QVERIFY(dialog->isVisible());
    // The keys are still the dialog's: Esc closes it as its close button does.
    pressKey("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(!dialog || !dialog->isVisible(), 3000);
}

// Over the middle of the host's window, not higher by the frame of the host's own title.
void TestDialogWindowManager::opensCentredOverTheHostWindow()
{
    QPointer<KVantileDlg> dialog = openDialog();
    QVERIFY(dialog);
    const QPoint host = realGeometry(m_pHost.get()).center();
    const QPoint shown = realGeometry(dialog).center();
    QVERIFY2((shown - host).manhattanLength() <= 2,
             qPrintable(QStringLiteral("dialog centre %1,%2, host window centre %3,%4")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(host.x())
                            .arg(host.y())));
}

void TestDialogWindowManager::dragMovesByWhatTheMouseMoved()
{
    // Where Qt believes a new frameless window to be went wrong on some openings only.
    for (int opening = 0; opening < 4; ++opening) {
        QPointer<KVantileDlg> dialog = openDialog();
        QVERIFY(dialog);
        const QRect before = realGeometry(dialog);
        QCOMPARE(dialog->geometry(), before);
        const QPoint grab = before.topLeft() + QPoint(300, 26);
        // The window manager takes over once the pointer has gone far enough for a drag,
        // and moves the dialog by what it moves from there.
        const QPoint start = grab + QPoint(QApplication::startDragDistance(), 0);
        xdotool({QStringLiteral("mousemove"), number(grab.x()), number(grab.y()), QStringLiteral("mousedown"),
                 QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("mousemove"),
                 number(start.x()), number(start.y()), QStringLiteral("sleep"), QStringLiteral("0.2"),
                 QStringLiteral("mousemove"), number(start.x() + 100), number(start.y() + 50), QStringLiteral("sleep"),
                 QStringLiteral("0.2"), QStringLiteral("mousemove"), number(start.x() + 200), number(start.y() + 100),
                 QStringLiteral("sleep"), QStringLiteral("0.3"), QStringLiteral("mouseup"), QStringLiteral("1")});
        QTest::qWait(300);
        const QRect after = realGeometry(dialog);
        QCOMPARE(after.topLeft() - before.topLeft(), QPoint(200, 100));
        QTRY_COMPARE(dialog->geometry(), after);
        delete dialog;
    }
}

// A press far shorter than a hand makes (a touchpad tap comes near it) is a click, not the
// start of a move the window manager carries on after the button is up.
void TestDialogWindowManager::clickOnTheTitleStripLeavesTheDialogInPlace()
{
    QPointer<KVantileDlg> dialog = openDialog();
    QVERIFY(dialog);
    const QRect before = realGeometry(dialog);
    const QPoint grab = before.topLeft() + QPoint(300, 26);
    xdotool({QStringLiteral("mousemove"), number(grab.x()), number(grab.y()), QStringLiteral("mousedown"),
             QStringLiteral("1"), QStringLiteral("mouseup"), QStringLiteral("1"), QStringLiteral("sleep"),
             QStringLiteral("0.3"), QStringLiteral("mousemove"), number(grab.x() + 150), number(grab.y() + 80),
             QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("mousemove"), number(grab.x() + 200),
             number(grab.y() + 100)});
    QTest::qWait(300);
    QCOMPARE(realGeometry(dialog), before);
    QCOMPARE(dialog->geometry(), before);
    // The next click, away from the dialog, would have ended a move left hanging.
    clickAt(before.bottomRight() + QPoint(20, 20));
}

void TestDialogWindowManager::exportKeepsTheDialogsPlace()
{
    KFakeDeck deck;
    deck.nSlides = 12;
    QPointer<KVantileDlg> dialog;
    QRect overlayAtSlide4, dialogAtSlide4;
    QImage overlayPicture;
    deck.onRender = [&](int slide) {
        QThread::msleep(60);
        auto *overlay = dialog ? dialog->findChild<KExportLoadingTips *>() : nullptr;
        if (slide == 4 && overlay) {
            overlayAtSlide4 = realGeometry(overlay);
            dialogAtSlide4 = realGeometry(dialog);
            overlayPicture = overlay->screen()->grabWindow(0, overlayAtSlide4.x(), overlayAtSlide4.y(),
                                                           overlayAtSlide4.width(), overlayAtSlide4.height())
                                 .toImage();
        }
        // A real Esc, to whichever window the window manager gave the keys.
        if (slide == 6)
            pressKey("Escape");
    };
    const auto document = deck.open();
    dialog = openDialog();
    QVERIFY(dialog);
    setDirectoryChooser([this](QWidget *, const QString &, const QString &, QFileDialog::Options) {
        return m_tempDir.path();
    });
    QMetaObject::invokeMethod(dialog->findChild<KHomePage *>(), "onSelectDirClicked");
    const QRect opened = realGeometry(dialog);
    auto *stack = dialog->findChild<QStackedWidget *>();

    // Enter starts the export; Esc during it cancels it, back to the home page.
    const KEventRecorder cancelled;
    pressKey("Return");
    QTRY_VERIFY(cancelled.names().contains(QStringLiteral("pictureppt_endppt")));
    QTRY_VERIFY(!dialog->findChild<KExportLoadingTips *>()->isVisible());
    QVERIFY(dialog);
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(cancelled.events().last().params.value(QStringLiteral("outcome")), QStringLiteral("cancel"));
    QVERIFY(!overlayAtSlide4.isEmpty());
    QCOMPARE(dialogAtSlide4, opened);
    QVERIFY2(qAbs(overlayAtSlide4.center().x() - opened.center().x()) <= 1
                 && qAbs(overlayAtSlide4.center().y() - opened.center().y()) <= 1,
             qPrintable(QStringLiteral("overlay at %1,%2, dialog centre %3,%4")
                            .arg(overlayAtSlide4.center().x())
                            .arg(overlayAtSlide4.center().y())
                            .arg(opened.center().x())
                            .arg(opened.center().y())));
    // Legible with or without a compositor: never black, white text far off its strip.
    const QRgb strip = overlayPicture.pixel(overlayPicture.width() / 2, 1);
    QVERIFY2(qRed(strip) + qGreen(strip) + qBlue(strip) > 0, "the overlay's strip came out black");
    QRgb brightest = strip;
    for (int x = 0; x < overlayPicture.width(); ++x) {
        for (int y = 0; y < overlayPicture.height(); ++y) {
            if (luminance(overlayPicture.pixel(x, y)) > luminance(brightest))
                brightest = overlayPicture.pixel(x, y);
        }
    }
    QVERIFY2(contrast(brightest, strip) >= 4.5, qPrintable(QString::number(contrast(brightest, strip))));
    overlayPicture.save(m_tempDir.filePath(QStringLiteral("overlay.png")));

    // A folder that cannot be written: the failure page, smaller about the same centre;
    // Back returns to the old size and place.
    setDirectoryChooser([](QWidget *, const QString &, const QString &, QFileDialog::Options) {
        return QStringLiteral("/proc");
    });
    QMetaObject::invokeMethod(dialog->findChild<KHomePage *>(), "onSelectDirClicked");
    deck.onRender = {};
    const auto clickOn = [&dialog](const char *objectName) {
        auto *button = dialog->findChild<QWidget *>(QString::fromLatin1(objectName));
        QVERIFY(button && button->isVisible());
        clickAt(button->mapToGlobal(button->rect().center()));
    };
    clickOn("startButton");
    QTRY_COMPARE(stack->currentIndex(), 2);
    QTest::qWait(300);
    const QRect failed = realGeometry(dialog);
    QCOMPARE(failed.size(), QSize(580, 436));
    QCOMPARE(failed.center(), opened.center());
    QCOMPARE(dialog->geometry(), failed);
    clickOn("backButton");
    QTRY_COMPARE(stack->currentIndex(), 0);
    QTest::qWait(300);
    QCOMPARE(realGeometry(dialog), opened);
}

// Neither window manager here composites: a see-through shadow band would come out black.
void TestDialogWindowManager::helpPanelsShadowIsNeverDark()
{
    QPointer<KVantileDlg> dialog = openDialog();
    QVERIFY(dialog);
    auto *link = dialog->findChild<QWidget *>(QStringLiteral("customerLink"));
    QVERIFY(link);
    clickAt(link->mapToGlobal(link->rect().center()));
    KCustomerServiceWidget *panel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((panel = dialog->findChild<KCustomerServiceWidget *>()) && panel->isVisible(), 5000);
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QTest::qWait(300);

    const QRect shown = realGeometry(panel);
    const QImage picture =
        panel->screen()->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height()).toImage();
    const int band = dpiScaledInt(5);
    const QPoint middle = picture.rect().center();
    const QVector<QPoint> inBand{{0, middle.y()}, {band - 1, middle.y()}, {picture.width() - 1, middle.y()},
                                 {middle.x(), 0}, {middle.x(), picture.height() - 1}, {0, 0}};
    for (const QPoint &point : inBand) {
        const QColor colour = picture.pixelColor(point);
        QVERIFY2(qMin(colour.red(), qMin(colour.green(), colour.blue())) > 180,
                 qPrintable(QStringLiteral("%1,%2 is %3").arg(point.x()).arg(point.y()).arg(colour.name())));
    }
}

void TestDialogWindowManager::resultPageTakesTheKeysAfterAClick_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("resultPage");
    QTest::newRow("success") << QString() << 1;
    QTest::newRow("failure") << QStringLiteral("/proc") << 2;
}

// Whatever started the export, the result page has the keys when it shows: Tab moves the
// focus, with its ring, and Esc closes the dialog.
void TestDialogWindowManager::resultPageTakesTheKeysAfterAClick()
{
    QFETCH(QString, folder);
    QFETCH(int, resultPage);
    KFakeDeck deck;
    deck.nSlides = 6;
    // Long enough for the window manager to have given the overlay the keys.
    deck.onRender = [](int) { QThread::msleep(80); };
    const auto document = deck.open();
    QPointer<KVantileDlg> dialog = openDialog();
    QVERIFY(dialog);
    const QString chosen = folder.isEmpty() ? m_tempDir.path() : folder;
    setDirectoryChooser([chosen](QWidget *, const QString &, const QString &, QFileDialog::Options) { return chosen; });
    QMetaObject::invokeMethod(dialog->findChild<KHomePage *>(), "onSelectDirClicked");
    auto *stack = dialog->findChild<QStackedWidget *>();
    auto *overlay = dialog->findChild<KExportLoadingTips *>();
    auto *start = dialog->findChild<QWidget *>(QStringLiteral("startButton"));
    QVERIFY(start);

    clickAtHumanSpeed(start->mapToGlobal(start->rect().center()));
    QTRY_COMPARE_WITH_TIMEOUT(stack->currentIndex(), resultPage, 10000);
    QTRY_VERIFY(!overlay->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == dialog->windowHandle(), WindowManagerPatience);
    QWidget *pageDefault = QApplication::focusWidget();
    QVERIFY(pageDefault && stack->currentWidget()->isAncestorOf(pageDefault));

    pressKey("Tab");
    auto *ring = dialog->findChild<KFocusRing *>();
    QTRY_VERIFY(QApplication::focusWidget() != pageDefault);
    QVERIFY(ring->target());
    pressKey("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(!dialog || !dialog->isVisible(), 3000);
}

// The host's own prompt over a dialog drawn at 200 % is drawn at 200 % too.
void TestDialogWindowManager::signInPromptTakesTheScale()
{
    const KScaleFactorGuard scaleFactor(2.0);
    KHostSettings::reset(KHostSettings::SignedInUser);
    QPointer<KVantileDlg> dialog = openDialog();
    QVERIFY(dialog);
    QMetaObject::invokeMethod(dialog, "onExportClicked");
    const auto shownPrompt = []() -> QInputDialog * {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *prompt = qobject_cast<QInputDialog *>(window);
            if (prompt && prompt->isVisible())
                return prompt;
        }
        return nullptr;
    };
    QInputDialog *prompt = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((prompt = shownPrompt()), 5000);
    QVERIFY(QTest::qWaitForWindowExposed(prompt));
    QCOMPARE(prompt->font().pointSizeF(), 2 * QApplication::font().pointSizeF());
    prompt->reject();
    KHostSettings::setValue(KHostSettings::SignedInUser, QStringLiteral("tester"));
}

// A host that opens its sign-in box window-modal over its own window, beside the dialog (as
// Impress does): after a click on the host, the keys typed go to the box, not to the
// dialog under it nor to the host.
void TestDialogWindowManager::hostsSignInBoxKeepsTheKeys()
{
    QPointer<KVantileDlg> dialog = openDialog();
    QVERIFY(dialog);
    QPointer<QInputDialog> box = new QInputDialog(m_pHost.get());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->show();
    QVERIFY(QTest::qWaitForWindowActive(box, WindowManagerPatience));

    const QRect host = realGeometry(m_pHost.get());
    clickAt(host.bottomLeft() + QPoint(30, -30));
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == box->windowHandle(), WindowManagerPatience);
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("alice")});
    QTRY_COMPARE(box->textValue(), QStringLiteral("alice"));
    QCOMPARE(QGuiApplication::focusWindow(), box->windowHandle());
    box->reject();
    QVERIFY(dialog->isVisible());
}

VANTILE_HOST_TEST_MAIN(TestDialogWindowManager)
#include "tst_dialogwindowmanager.moc"
