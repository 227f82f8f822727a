// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdialogdriver.h"

#include <kdirectorychooser.h>
#include <kexportcallguard.h>
#include <kexportloadingtips.h>
#include <khomepage.h>
#include <kvantiledlg.h>
#include <kvantiletitlewidget.h>

#include <kpluginresources.h>

#include <kliteshadowborder.h>

#include <kcustomerservicewidget.h>
#include <kfocusring.h>

#include <keventrecorder.h>
#include <kfakedeck.h>
#include <khostapplication.h>
#include <khostsettings.h>
#include <khosttestmain.h>
#include <kscalefactorguard.h>

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

namespace {

using Params = QHash<QString, QString>;

// Copies the parameters into a hash, so that tests can look them up by key and compare them
// without regard to order. A key given twice keeps its last value.
Params paramsOf(const KDcEvent &event)
{
    return Params(event.params.cbegin(), event.params.cend());
}

// Centre of the title's text in the dialog's coordinates, or a null point if there is no such
// label; the caller checks for that before it presses there.
QPoint titleTextPoint(KVantileDlg *dialog)
{
    auto *title = dialog->findChild<QLabel *>(QStringLiteral("titleLabel"));
    return title ? title->mapTo(dialog, title->rect().center()) : QPoint();
}

// How a close reaches the dialog while an export runs.
enum class CloseBy { HostClose, EscapeKey, CloseButton, Reject };

// Takes each way through its real entry point: close() sends a close event, the key and the mouse
// click go through event handling, and reject() is called directly. The dialog may be deleted
// later as a result, so callers watch it through a QPointer.
void closeDialog(KVantileDlg *dialog, CloseBy way)
{
    switch (way) {
    case CloseBy::HostClose:
        dialog->close();
        break;
    case CloseBy::EscapeKey:
        QTest::keyClick(dialog, Qt::Key_Escape);
        break;
    case CloseBy::CloseButton:
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
        break;
    case CloseBy::Reject:
        dialog->reject();
        break;
    }
}

// Where the focus ring lies around `control`: its width (2 at this scale) outside it.
QRect ringAround(const QWidget *control)
{
    // The result is in window coordinates. A control of 24 × 24 at (100, 50) gives a ring of 28 ×
    // 28 at (98, 48), so this holds only for tests that leave the scale at 100 %.
    const int width = 2;
    return QRect(control->mapTo(control->window(), QPoint()), control->size()).adjusted(-width, -width, width, width);
}

} // namespace

// The data tables carry these types in QVariant, which needs them declared as meta types, and the
// declaration has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(CloseBy)
Q_DECLARE_METATYPE(QVector<Qt::MouseButton>)

class TestVantileDlg : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in this order and calls init() and cleanup() around each function and
    // each data row. A slot ending in _data fills the table for the slot of the same name without
    // that ending.
    void initTestCase();
    void init();
    void cleanup();
    void freshDialogShowsTheHomePage_data();
    void freshDialogShowsTheHomePage();
    void textsTakeTheirScaledSize_data();
    void textsTakeTheirScaledSize();
    void tipsTakeTheScaledSize_data();
    void tipsTakeTheScaledSize();
    void titleBarDragMovesWithTheLeftButtonOnly_data();
    void titleBarDragMovesWithTheLeftButtonOnly();
    void closeCountsFromTheOpening();
    void cancelCountsFromTheExportStart();
    void closingOneDialogKeepsTheOtherTranslated();
    void directoryChooser_data();
    void directoryChooser();
    void closeDuringAnExportWaitsForIt_data();
    void closeDuringAnExportWaitsForIt();
    void enterPressesThePagesPrimaryButton_data();
    void enterPressesThePagesPrimaryButton();
    void tabWalksTheControlsInReadingOrder();
    void ringFollowsTheFolderButtonWhenThePageMoves();
    void ringLeavesWithTheKeys();
    void staysOverTheHostWindow();

private:
    // The folder that the export in cancelCountsFromTheExportStart is pointed at. It is shared by
    // the whole run and removed with the test object.
    QTemporaryDir m_tempDir;
};

void TestVantileDlg::initTestCase()
{
    QVERIFY(m_tempDir.isValid());
    registerPluginResources();
}

void TestVantileDlg::init()
{
    // A language the plug-in has no texts for shows the source texts, whatever the
    // system's language.
    KHostSettings::setValue(KHostSettings::UiLanguage, QStringLiteral("de_DE"));
}

void TestVantileDlg::cleanup()
{
    // Each dialog takes its overlay window with it.
    KDialogDriver::closeAll();
    KHostSettings::reset(KHostSettings::UiLanguage);
    // cancelCountsFromTheExportStart signs a user in, while other tests expect the role NoLogin,
    // so the user must not carry over.
    KHostSettings::reset(KHostSettings::SignedInUser);
    KHostApplication::instance().closeAll();
}

void TestVantileDlg::freshDialogShowsTheHomePage_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("titleHeight");
    QTest::addColumn<QString>("stackStyle");

    // The second row is the first times 1.5: 640 × 480 becomes 960 × 720 and 52 becomes 78. The
    // border keeps its fraction, 1.5px, in the style sheet's text.
    QTest::newRow("100 %") << 1.0 << QSize(640, 480) << 52 << "QStackedWidget{border-top: 1px solid #EEEEEE}";
    QTest::newRow("150 %") << 1.5 << QSize(960, 720) << 78 << "QStackedWidget{border-top: 1.5px solid #EEEEEE}";
}

void TestVantileDlg::freshDialogShowsTheHomePage()
{
    QFETCH(double, scale);
    const KScaleFactorGuard scaleFactor(scale);
    // The sizes were drawn for the Chinese texts; other languages may take more room.
    KHostSettings::setValue(KHostSettings::UiLanguage, QStringLiteral("zh_CN"));
    // Created before the dialog, as the event under test is sent while the dialog opens.
    const KEventRecorder recorder;

    QPointer<KVantileDlg> dialog = KDialogDriver::open();
    QVERIFY(dialog);

    QTEST(dialog->size(), "size");
    auto *stack = dialog->findChild<QStackedWidget *>();
    QVERIFY(stack);
    QCOMPARE(stack->count(), 3);
    QCOMPARE(stack->currentIndex(), 0);
    QTEST(stack->styleSheet(), "stackStyle");
    // QTEST compares the value with the column of that name in the current row.
    QTEST(dialog->findChild<KVantileTitleWidget *>()->height(), "titleHeight");
    // A dialog, so that the window manager keeps it above the host's window.
    QCOMPARE(dialog->windowFlags() & (Qt::Dialog | Qt::FramelessWindowHint), Qt::Dialog | Qt::FramelessWindowHint);
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("输出图片PPT"));
    // The overlay already exists in a fresh dialog, and has to stay hidden until an export needs
    // it.
    QVERIFY(dialog->findChild<KExportLoadingTips *>()->isHidden());
    auto *shadow = dialog->findChild<KLiteShadowBorder *>();
    QVERIFY(shadow);
    QCOMPARE(shadow->geometry(), dialog->rect());

    QCOMPARE(recorder.names(), QStringList{"pictureppt_show"});
    Params show = paramsOf(recorder.events().first());
    // The version is left out, so that the other parameters can be compared as a whole; an
    // additional or missing one then fails the test.
    show.remove("plugin_version");
    QCOMPARE(show, (Params{{"type", "show_homepage"}, {"role", "NoLogin"}}));
}

void TestVantileDlg::textsTakeTheirScaledSize_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("pixelSize");

    // At 125 % most sizes fall between two pixels, which a style sheet would not take.
    const struct
    {
        const char *objectName;
        int pixels100, pixels125, pixels150;
    } texts[] = {
        {"titleLabel", 18, 23, 27},     {"customerLink", 12, 15, 18},   {"dirEdit", 12, 15, 18},
        {"cloudRadio", 12, 15, 18},     {"startButton", 16, 20, 24},    {"homeNoticeLabel", 12, 15, 18},
        {"fileNameLabel", 14, 18, 21},  {"lossLabel", 12, 15, 18},      {"cloudTitleLabel", 12, 15, 18},
        {"localPathButton", 12, 15, 18}, {"failedPresentationLabel", 14, 18, 21}, {"failReasonLabel", 12, 15, 18},
    };
    // Twelve texts at three scales make 36 rows. Halves round up at 125 %: 18 × 1.25 = 22.5 gives
    // 23 and 14 × 1.25 = 17.5 gives 18, while 12 and 16 land on whole pixels, 15 and 20.
    for (const auto &text : texts) {
        QTest::addRow("%s at 100 %%", text.objectName) << 1.0 << text.objectName << text.pixels100;
        QTest::addRow("%s at 125 %%", text.objectName) << 1.25 << text.objectName << text.pixels125;
        QTest::addRow("%s at 150 %%", text.objectName) << 1.5 << text.objectName << text.pixels150;
    }
}

// The font a text is drawn in, as the style sheet leaves it on the widget.
void TestVantileDlg::textsTakeTheirScaledSize()
{
    QFETCH(double, scale);
    QFETCH(QString, objectName);
    const KScaleFactorGuard scaleFactor(scale);
    QPointer<KVantileDlg> dialog = KDialogDriver::open();
    QVERIFY(dialog);
    QWidget *widget = dialog->findChild<QWidget *>(objectName);
    QVERIFY(widget);
    // Qt applies a style sheet when a widget is polished, which normally waits until it is first
    // shown. The texts on the success and failure pages have not been shown yet, so without this
    // call their font could still be the unstyled one.
    widget->ensurePolished();
    QTEST(widget->font().pixelSize(), "pixelSize");
}

void TestVantileDlg::tipsTakeTheScaledSize_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("objectName"); // the control the tip is shown for
    QTest::addColumn<int>("pixelSize");
    for (const char *name : {"dirEdit", "feedbackButton"}) {
        QTest::addRow("%s at 100 %%", name) << 1.0 << name << 12;
        QTest::addRow("%s at 200 %%", name) << 2.0 << name << 24;
    }
}

// The folder's tip, and the note that no browser could open a page, at the dialog's scale.
void TestVantileDlg::tipsTakeTheScaledSize()
{
    QFETCH(double, scale);
    QFETCH(QString, objectName);
    const KScaleFactorGuard scaleFactor(scale);
    QPointer<KVantileDlg> dialog = KDialogDriver::open();
    QVERIFY(dialog);
    auto *control = dialog->findChild<QWidget *>(objectName);
    QVERIFY(control);
    // The control is passed along because Qt styles a tip with the style sheet of the widget it is
    // shown for; without it the tip would miss the dialog's font size.
    QToolTip::showText(control->mapToGlobal(QPoint()), QStringLiteral("a tip"), control);
    QWidget *tip = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // QTipLabel is a private class of Qt, so the tip can only be recognised by its class name
        // among the top-level windows. A hidden one left from an earlier tip does not count.
        if (window->inherits("QTipLabel") && window->isVisible())
            tip = window;
    }
    QVERIFY(tip && tip->inherits("QTipLabel"));
    tip->ensurePolished();
    QTEST(tip->font().pixelSize(), "pixelSize");
    QToolTip::hideText();
}

void TestVantileDlg::titleBarDragMovesWithTheLeftButtonOnly_data()
{
    QTest::addColumn<QVector<Qt::MouseButton>>("buttons");
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<bool>("moves");

    // The drag covers 45 + 10 = 55 pixels along the two axes, against 3 + 2 = 5 for the trembling
    // hand, so a threshold for starting a move has to lie between them. The negative y also checks
    // an upward move.
    const QPoint drag(45, -10);
    QTest::newRow("left") << QVector<Qt::MouseButton>{Qt::LeftButton} << drag << true;
    // A click whose hand trembles is still a click.
    QTest::newRow("left, trembling") << QVector<Qt::MouseButton>{Qt::LeftButton} << QPoint(3, 2) << false;
    QTest::newRow("right") << QVector<Qt::MouseButton>{Qt::RightButton} << drag << false;
    QTest::newRow("left and right") << QVector<Qt::MouseButton>{Qt::LeftButton, Qt::RightButton} << drag << false;
}

void TestVantileDlg::titleBarDragMovesWithTheLeftButtonOnly()
{
    QFETCH(QVector<Qt::MouseButton>, buttons);
    QFETCH(QPoint, step);
    QFETCH(bool, moves);
    QPointer<KVantileDlg> dialog = KDialogDriver::open();
    QVERIFY(dialog);
    dialog->move(100, 80);
    QWindow *window = dialog->windowHandle();
    const QPoint grabbed = titleTextPoint(dialog);
    QVERIFY(!grabbed.isNull());
    const QPoint start = dialog->pos();
    // The cursor is kept in screen coordinates, since window coordinates shift as soon as the
    // dialog moves.
    const QPoint cursor = dialog->mapToGlobal(grabbed);

    // All buttons go down before the first move, so in the last row the right button is already
    // held when the drag would begin.
    for (Qt::MouseButton button : buttons)
        QTest::mousePress(window, button, {}, grabbed);
    // Each screen position is mapped back into the window just before it is sent, as the window
    // may have moved since the last event. A left drag takes a dialog from (100, 80) to (145, 70).
    QTest::mouseMove(window, window->mapFromGlobal(cursor + step / 2));
    QTest::mouseMove(window, window->mapFromGlobal(cursor + step));

    QCOMPARE(dialog->pos(), moves ? start + step : start);
    if (moves)
        QCOMPARE(dialog->mapFromGlobal(cursor + step), grabbed);

    const QPoint released = dialog->pos();
    for (Qt::MouseButton button : buttons)
        QTest::mouseRelease(window, button, {}, window->mapFromGlobal(cursor + step));
    // With no button held, a further move of the mouse must leave the dialog where it was
    // released.
    QTest::mouseMove(window, window->mapFromGlobal(cursor + QPoint(60, 30)));
    QCOMPARE(dialog->pos(), released);
}

void TestVantileDlg::closeCountsFromTheOpening()
{
    QPointer<KVantileDlg> dialog = KDialogDriver::open();
    QVERIFY(dialog);
    // Taken after open() has returned, so the dialog may have begun to count slightly earlier; the
    // 0.1 seconds added to the upper bound allow for that.
    const double openedMs = double(QDateTime::currentMSecsSinceEpoch());
    QTest::qWait(300);
    // Started only now, so the event sent at the opening is not among the recorded names.
    const KEventRecorder recorder;

    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    const double closedMs = double(QDateTime::currentMSecsSinceEpoch());

    // A dialog that deletes itself on close does so from the event loop, so the QPointer becomes
    // null only after some events.
    QTRY_VERIFY(!dialog);
    QCOMPARE(recorder.names(), QStringList{"pictureppt_clickbuttn"});
    const Params close = paramsOf(recorder.events().first());
    QCOMPARE(close.value("user_click"), QStringLiteral("close"));
    QCOMPARE(close.value("role"), QStringLiteral("NoLogin"));
    const double seconds = close.value("time").toDouble();
    // The event gives seconds while the clock here gives milliseconds. The wait of 300 ms sets the
    // lower bound, so a count that did not begin at the opening would come out too small.
    QVERIFY2(seconds >= 0.3 && seconds <= (closedMs - openedMs) / 1000 + 0.1, qPrintable(close.value("time")));
}

void TestVantileDlg::cancelCountsFromTheExportStart()
{
    KFakeDeck deck;
    deck.nSlides = 3;
    // Declared before the callback that captures it by reference and filled only after the deck is
    // open. The callback therefore checks it for null.
    QPointer<KVantileDlg> dialog;
    deck.onRender = [&dialog](int number) {
        // The user clicks the overlay's cancel link while the first slide is drawn.
        auto *link = dialog ? dialog->findChild<QAbstractButton *>(QStringLiteral("cancelLabel")) : nullptr;
        if (number == 1 && link)
            link->click();
    };
    const auto document = deck.open();
    KHostSettings::setValue(KHostSettings::SignedInUser, QStringLiteral("tester"));
    // Answers in place of the file dialog, which would otherwise wait for a user, and sends the
    // export into the temporary folder.
    setDirectoryChooser([this](QWidget *, const QString &, const QString &, QFileDialog::Options) {
        return m_tempDir.path();
    });
    dialog = KDialogDriver::open();
    QVERIFY(dialog);
    QPushButton *start = nullptr;
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        // The button is found by its source text, which works because init() chose a language
        // without translations.
        if (button->text() == QLatin1String("Start exporting"))
            start = button;
    }
    QVERIFY(start);
    // The slot is called by name through the meta-object, so renaming it breaks this test at run
    // time, not when compiling.
    QMetaObject::invokeMethod(dialog->findChild<KHomePage *>(), "onSelectDirClicked");
    // Puts a gap between the opening and the start. If the export returns quickly, a time counted
    // from the opening would be at least 0.4 seconds and exceed the upper bound below.
    QTest::qWait(400);
    const KEventRecorder recorder;

    const double startedMs = double(QDateTime::currentMSecsSinceEpoch());
    // The export runs inside this click, cancel included, so both events are recorded by the time
    // it returns and need no waiting.
    QTest::mouseClick(start, Qt::LeftButton);
    const double returnedMs = double(QDateTime::currentMSecsSinceEpoch());

    QCOMPARE(recorder.names(), (QStringList{"pictureppt_startppt", "pictureppt_endppt"}));
    const Params cancel = paramsOf(recorder.events().at(1));
    QCOMPARE(cancel.value("outcome"), QStringLiteral("cancel"));
    // A user is signed in here, and still the cancel event carries no role, unlike the event for
    // the close button.
    QVERIFY(!cancel.contains("role"));
    const double seconds = cancel.value("time").toDouble();
    QVERIFY2(seconds >= 0 && seconds <= (returnedMs - startedMs) / 1000 + 0.1, qPrintable(cancel.value("time")));
}

void TestVantileDlg::closingOneDialogKeepsTheOtherTranslated()
{
    KHostSettings::setValue(KHostSettings::UiLanguage, QStringLiteral("zh_CN"));
    const QString source = QStringLiteral("Export to graph ppt");
    const QString chinese = QStringLiteral("输出图片PPT");
    QPointer<KVantileDlg> first = KDialogDriver::open();
    QPointer<KVantileDlg> second = KDialogDriver::open();
    QVERIFY(first && second);
    QCOMPARE(first->windowTitle(), chinese);
    QCOMPARE(second->windowTitle(), chinese);

    first->close();
    // The translation has to be checked after the first dialog is gone, not merely closed, because
    // its destruction could take the texts along.
    QTRY_VERIFY(!first);
    // Asks the application itself and not the second dialog, whose labels would keep their Chinese
    // text even if the translation had been removed.
    QCOMPARE(QCoreApplication::translate("KVantileTitleWidget", "Export to graph ppt"), chinese);
    QCOMPARE(QCoreApplication::translate("KVantileTitleWidget", "Feedback"), QStringLiteral("反馈"));

    second->close();
    QTRY_VERIFY(!second);
    // With the last dialog gone the source text comes back, so the plug-in leaves no translation
    // behind in the host.
    QCOMPARE(QCoreApplication::translate("KVantileTitleWidget", "Export to graph ppt"), source);
}

void TestVantileDlg::directoryChooser_data()
{
    QTest::addColumn<QString>("answer");
    // A null string stands for a chooser closed without a choice.
    QTest::newRow("cancelled") << QString();
    QTest::newRow("chosen") << QStringLiteral("/srv/exports/a very long folder name/2026");
}

void TestVantileDlg::directoryChooser()
{
    QFETCH(QString, answer);
    QPointer<KVantileDlg> dialog = KDialogDriver::open();
    QVERIFY(dialog);
    QLineEdit *field = dialog->findChild<QLineEdit *>();
    // The chooser is expected to open at the folder the field shows, so this text is needed before
    // the slot runs.
    const QString fieldBefore = field ? field->text() : QString();
    QVector<QVariantList> asked;
    setDirectoryChooser([&](QWidget *parent, const QString &caption, const QString &startDir,
                            QFileDialog::Options options) {
        // Every argument goes into one list, so that a single comparison covers the parent, the
        // caption, the start folder and the options.
        asked.append({QVariant::fromValue<QObject *>(parent), caption, startDir, int(options)});
        return answer;
    });

    QVERIFY(QMetaObject::invokeMethod(dialog->findChild<KHomePage *>(), "onSelectDirClicked"));

    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first(), (QVariantList{QVariant::fromValue<QObject *>(dialog.data()), "Select directory",
                                          fieldBefore, int(QFileDialog::ShowDirsOnly)}));
    QVERIFY(field);
    // A cancelled choice leaves the field as it was; a chosen folder appears with the platform's
    // separators.
    const QString expected = answer.isEmpty() ? fieldBefore : QDir::toNativeSeparators(answer);
    QCOMPARE(field->text(), expected);
    QCOMPARE(field->toolTip(), expected);
    if (!answer.isEmpty()) {
        QCOMPARE(field->selectedText(), expected);
        // The whole path is selected with the cursor at its start, so a path too long for the
        // field shows its beginning.
        QCOMPARE(field->cursorPosition(), 0);
    }
}

void TestVantileDlg::closeDuringAnExportWaitsForIt_data()
{
    QTest::addColumn<CloseBy>("way");
    QTest::addColumn<bool>("nestedLoop");
    QTest::addColumn<QStringList>("events");

    // The end event comes in every row; only the close button also reports a click, and that comes
    // first.
    const QStringList cancel{"pictureppt_endppt"};
    const QStringList closeAndCancel{"pictureppt_clickbuttn", "pictureppt_endppt"};
    QTest::newRow("the host closes it") << CloseBy::HostClose << false << cancel;
    QTest::newRow("Escape") << CloseBy::EscapeKey << false << cancel;
    QTest::newRow("close button") << CloseBy::CloseButton << false << closeAndCancel;
    QTest::newRow("rejected") << CloseBy::Reject << false << cancel;
    // A host that waits for a slide in an event loop of its own.
    QTest::newRow("close button in a nested loop") << CloseBy::CloseButton << true << closeAndCancel;
    QTest::newRow("the host closes it in a nested loop") << CloseBy::HostClose << true << cancel;
}

void TestVantileDlg::closeDuringAnExportWaitsForIt()
{
    QFETCH(CloseBy, way);
    QFETCH(bool, nestedLoop);
    QPointer<KVantileDlg> dialog = KDialogDriver::open();
    QVERIFY(dialog);
    const KEventRecorder recorder;
    bool bExported = false;
    bool bAliveAfterClose = false;
    bool bVisibleAfterClose = false;

    // Started from the event loop, as a click on the start button starts it; the close
    // is delivered while the export processes events between two slides.
    QTimer::singleShot(0, [&, raw = dialog.data()] {
        // The export counts as running for as long as this guard lives, which is to the end of the
        // lambda. The dialog has to survive until then and may go afterwards.
        KExportCallGuard guard(raw);
        // Queued, so the close does not run here but in the first loop that processes events,
        // which is in the middle of the pretended export.
        QMetaObject::invokeMethod(raw, [raw, way] { closeDialog(raw, way); }, Qt::QueuedConnection);
        for (int slide = 1; slide <= 3; ++slide) {
            if (nestedLoop) {
                // In these rows the queued close arrives inside this inner loop, one level deeper
                // than with processEvents() alone.
                QEventLoop waitForSlide;
                QTimer::singleShot(20, &waitForSlide, &QEventLoop::quit);
                waitForSlide.exec();
            }
            QCoreApplication::processEvents();
        }
        bAliveAfterClose = !dialog.isNull();
        // What the export's callbacks do: reach into the dialog after the events.
        bVisibleAfterClose = raw->isVisible();
        bExported = true;
    });

    QTRY_VERIFY(bExported);
    QVERIFY(bAliveAfterClose);
    QVERIFY(bVisibleAfterClose);
    // Once the guard is gone, the close that was held back takes effect and the dialog deletes
    // itself without a second request.
    QTRY_VERIFY(!dialog);
    QTEST(recorder.names(), "events");
    QCOMPARE(paramsOf(recorder.events().last()).value("outcome"), QStringLiteral("cancel"));
}

void TestVantileDlg::enterPressesThePagesPrimaryButton_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("primary");
    QTest::newRow("home") << 0 << "startButton";
    QTest::newRow("success") << 1 << "viewDocumentButton";
    QTest::newRow("failure") << 2 << "backButton";
}

void TestVantileDlg::enterPressesThePagesPrimaryButton()
{
    QFETCH(int, page);
    QFETCH(QString, primary);
    // Start can only be pressed over a deck with slides.
    KFakeDeck().open();
    QPointer<KVantileDlg> dialog = KDialogDriver::open();
    QVERIFY(dialog);
    // The page is switched directly, with no export behind it; the default button and the focus
    // have to follow the page change by themselves.
    dialog->findChild<QStackedWidget *>()->setCurrentIndex(page);
    auto *button = dialog->findChild<QPushButton *>(primary);
    QVERIFY(button);
    QVERIFY(button->isDefault());
    QCOMPARE(dialog->focusWidget(), button);
    // Only which button Enter presses is asked here, not what the button then does,
    // whether it tells its page or the dialog.
    QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
    // Connected after the disconnect above, which drops every receiver of clicked and would have
    // dropped the spy too.
    QSignalSpy clicked(button, &QPushButton::clicked);

    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
    // Gives a close caused by Enter the chance to happen before the dialog is checked.
    QCoreApplication::processEvents();
    QVERIFY(dialog);
    // This covers the buttons on the hidden pages too: a second default button could take Enter
    // from the visible page's own.
    for (QPushButton *other : dialog->findChildren<QPushButton *>())
        QVERIFY2(other == button || !other->isDefault(), qPrintable(other->objectName()));
}

void TestVantileDlg::tabWalksTheControlsInReadingOrder()
{
    // Without slides the start button cannot be pressed, and it is one of the stops expected
    // below.
    KFakeDeck().open();
    QPointer<KVantileDlg> dialog = KDialogDriver::open();
    QVERIFY(dialog);
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *ring = dialog->findChild<KFocusRing *>();
    QVERIFY(ring);
    // The opening gives a button the focus but shows no ring; that takes a key that moves the
    // focus.
    QCOMPARE(ring->target(), nullptr);

    QStringList walked;
    // There are seven stops, and the eighth step shows that the walk returns to the first. It
    // begins at the start button, which has the focus on a fresh home page, so the first Tab
    // already wraps round to cloudRadio.
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
        QCOMPARE(ring->target(), QApplication::focusWidget());
        QCOMPARE(ring->geometry(), ringAround(QApplication::focusWidget()));
    }
    QCOMPARE(walked, (QStringList{"cloudRadio", "customerLink", "feedbackButton", "closeButton", "dirEdit",
                                  "selectDirButton", "startButton", "cloudRadio"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("startButton"));

    // A click puts the ring away until the keyboard is used again.
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("dirEdit"));
    QTest::mouseClick(field, Qt::LeftButton);
    QCOMPARE(ring->target(), nullptr);
}

// One ring shows which control takes the keys: the dialog's goes while the help panel
// has them, and comes back with them.
void TestVantileDlg::ringLeavesWithTheKeys()
{
    KFakeDeck().open();
    QPointer<KVantileDlg> dialog = KDialogDriver::open();
    QVERIFY(dialog);
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *ring = dialog->findChild<KFocusRing *>();
    auto *link = dialog->findChild<QPushButton *>(QStringLiteral("customerLink"));
    QVERIFY(ring && link);
    // The loop ends only if customerLink can be reached with Tab, which
    // tabWalksTheControlsInReadingOrder checks.
    while (QApplication::focusWidget() != link)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(ring->target(), link);

    QTest::keyClick(link, Qt::Key_Space);
    // Looked up after the key press, since the press is what brings the panel up.
    auto *panel = dialog->findChild<KCustomerServiceWidget *>();
    QVERIFY(panel);
    // A tool window counts as active with its owner: only the application says which has the keys.
    QTRY_COMPARE(QApplication::activeWindow(), panel);
    QCOMPARE(ring->target(), nullptr);
    QVERIFY(!ring->isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!panel->isVisible());
    // As a window manager hands the keys back to the window below.
    dialog->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), dialog.data());
    // The dialog remembers its focus widget while another window is active, so the ring returns to
    // the link without a new key press.
    QCOMPARE(QApplication::focusWidget(), link);
    QCOMPARE(ring->target(), link);
}

// The folder button sits inside its field, and stays where it is in it when the page
// moves the field: as it does when the window system grows the dialog for a warning line
// some time after the button took the focus.
void TestVantileDlg::ringFollowsTheFolderButtonWhenThePageMoves()
{
    KFakeDeck().open();
    QPointer<KVantileDlg> dialog = KDialogDriver::open();
    QVERIFY(dialog);
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto *ring = dialog->findChild<KFocusRing *>();
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("dirEdit"));
    auto *folderButton = dialog->findChild<QPushButton *>(QStringLiteral("selectDirButton"));
    QVERIFY(ring && field && folderButton);
    while (QApplication::focusWidget() != folderButton)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(ring->geometry(), ringAround(folderButton));

    // Moving the field carries the button along, but the button's position inside its parent does
    // not change and Qt sends it no move event. The ring therefore has to notice moves of the
    // widgets around its target, and here ends up 16 pixels lower.
    field->move(field->pos() + QPoint(0, 16));
    QCOMPARE(ring->target(), folderButton);
    QCOMPARE(ring->geometry(), ringAround(folderButton));
}

void TestVantileDlg::staysOverTheHostWindow()
{
    QWidget host;
    auto *hostButton = new QPushButton(QStringLiteral("Host"), &host);
    host.resize(800, 600);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Built directly, because this test needs a parent window of its own for the dialog.
    QPointer<KVantileDlg> dialog = new KVantileDlg(&host);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    // The transient parent is what tells a window manager which window the dialog belongs above.
    QCOMPARE(dialog->windowHandle()->transientParent(), host.windowHandle());
    QSignalSpy clicked(hostButton, &QPushButton::clicked);
    // The button is a direct child of the host, so its geometry is already in the window's
    // coordinates. The click is sent to the host's window and has to be swallowed while the
    // window-modal dialog is open.
    QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, hostButton->geometry().center());
    QCOMPARE(clicked.count(), 0);
    delete dialog;
    // The same click gets through once the dialog is gone, which proves that the first one was
    // stopped by the dialog and did not simply miss the button.
    QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, hostButton->geometry().center());
    QCOMPARE(clicked.count(), 1);
}

VANTILE_HOST_TEST_MAIN(TestVantileDlg)
#include "tst_kvantiledlg.moc"
