// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdialogdriver.h"

#include <kdirectorychooser.h>
#include <kexportcallguard.h>
#include <kexportloadingtips.h>
#include <kvantiledlg.h>
#include <kvantiletitlewidget.h>

#include <kpluginresources.h>

#include <kliteshadowborder.h>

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
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

using Params = QHash<QString, QString>;

Params paramsOf(const KDcEvent &event)
{
    return Params(event.params.cbegin(), event.params.cend());
}

QPoint titleTextPoint(KVantileDlg *dialog)
{
    auto *title = dialog->findChild<QLabel *>(QStringLiteral("titleLabel"));
    return title ? title->mapTo(dialog, title->rect().center()) : QPoint();
}

// How a close reaches the dialog while an export runs.
enum class CloseBy { HostClose, EscapeKey, CloseButton, Reject };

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

} // namespace

Q_DECLARE_METATYPE(CloseBy)
Q_DECLARE_METATYPE(QVector<Qt::MouseButton>)

class TestVantileDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void freshDialogShowsTheHomePage_data();
    void freshDialogShowsTheHomePage();
    void titleBarDragMovesWithTheLeftButtonOnly_data();
    void titleBarDragMovesWithTheLeftButtonOnly();
    void closeCountsFromTheOpening();
    void cancelCountsFromTheExportStart();
    void closingOneDialogKeepsTheOtherTranslated();
    void directoryChooser_data();
    void directoryChooser();
    void closeDuringAnExportWaitsForIt_data();
    void closeDuringAnExportWaitsForIt();

private:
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
    KHostSettings::reset(KHostSettings::SignedInUser);
    KHostApplication::instance().closeAll();
}

void TestVantileDlg::freshDialogShowsTheHomePage_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("titleHeight");
    QTest::addColumn<QString>("stackStyle");

    QTest::newRow("100 %") << 1.0 << QSize(640, 480) << 52 << "QStackedWidget{border-top: 1px solid #EEEEEE}";
    QTest::newRow("150 %") << 1.5 << QSize(960, 720) << 78 << "QStackedWidget{border-top: 1.5px solid #EEEEEE}";
}

void TestVantileDlg::freshDialogShowsTheHomePage()
{
    QFETCH(double, scale);
    const KScaleFactorGuard scaleFactor(scale);
    // The sizes were drawn for the Chinese texts; other languages may take more room.
    KHostSettings::setValue(KHostSettings::UiLanguage, QStringLiteral("zh_CN"));
    const KEventRecorder recorder;

    QPointer<KVantileDlg> dialog = KDialogDriver::open();
    QVERIFY(dialog);

    QTEST(dialog->size(), "size");
    auto *stack = dialog->findChild<QStackedWidget *>();
    QVERIFY(stack);
    QCOMPARE(stack->count(), 3);
    QCOMPARE(stack->currentIndex(), 0);
    QTEST(stack->styleSheet(), "stackStyle");
    QTEST(dialog->findChild<KVantileTitleWidget *>()->height(), "titleHeight");
    QCOMPARE(dialog->windowFlags() & (Qt::Window | Qt::FramelessWindowHint), Qt::Window | Qt::FramelessWindowHint);
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("输出图片PPT"));
    QVERIFY(dialog->findChild<KExportLoadingTips *>()->isHidden());
    auto *shadow = dialog->findChild<KLiteShadowBorder *>();
    QVERIFY(shadow);
    QCOMPARE(shadow->geometry(), dialog->rect());

    QCOMPARE(recorder.names(), QStringList{"pictureppt_show"});
    Params show = paramsOf(recorder.events().first());
    show.remove("plugin_version");
    QCOMPARE(show, (Params{{"type", "show_homepage"}, {"role", "NoLogin"}}));
}

void TestVantileDlg::titleBarDragMovesWithTheLeftButtonOnly_data()
{
    QTest::addColumn<QVector<Qt::MouseButton>>("buttons");
    QTest::addColumn<bool>("moves");

    QTest::newRow("left") << QVector<Qt::MouseButton>{Qt::LeftButton} << true;
    QTest::newRow("right") << QVector<Qt::MouseButton>{Qt::RightButton} << false;
    QTest::newRow("left and right") << QVector<Qt::MouseButton>{Qt::LeftButton, Qt::RightButton} << false;
}

void TestVantileDlg::titleBarDragMovesWithTheLeftButtonOnly()
{
    QFETCH(QVector<Qt::MouseButton>, buttons);
    QFETCH(bool, moves);
    QPointer<KVantileDlg> dialog = KDialogDriver::open();
    QVERIFY(dialog);
    dialog->move(100, 80);
    QWindow *window = dialog->windowHandle();
    const QPoint grabbed = titleTextPoint(dialog);
    QVERIFY(!grabbed.isNull());
    const QPoint start = dialog->pos();
    const QPoint cursor = dialog->mapToGlobal(grabbed);

    const QPoint step(45, -10);

    for (Qt::MouseButton button : buttons)
        QTest::mousePress(window, button, {}, grabbed);
    QTest::mouseMove(window, window->mapFromGlobal(cursor + QPoint(30, 20)));
    QTest::mouseMove(window, window->mapFromGlobal(cursor + step));

    QCOMPARE(dialog->pos(), moves ? start + step : start);
    if (moves)
        QCOMPARE(dialog->mapFromGlobal(cursor + step), grabbed);

    const QPoint released = dialog->pos();
    for (Qt::MouseButton button : buttons)
        QTest::mouseRelease(window, button, {}, window->mapFromGlobal(cursor + step));
    QTest::mouseMove(window, window->mapFromGlobal(cursor + QPoint(60, 30)));
    QCOMPARE(dialog->pos(), released);
}

void TestVantileDlg::closeCountsFromTheOpening()
{
    QPointer<KVantileDlg> dialog = KDialogDriver::open();
    QVERIFY(dialog);
    const double openedMs = double(QDateTime::currentMSecsSinceEpoch());
    QTest::qWait(300);
    const KEventRecorder recorder;

    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    const double closedMs = double(QDateTime::currentMSecsSinceEpoch());

    QTRY_VERIFY(!dialog);
    QCOMPARE(recorder.names(), QStringList{"pictureppt_clickbuttn"});
    const Params close = paramsOf(recorder.events().first());
    QCOMPARE(close.value("user_click"), QStringLiteral("close"));
    QCOMPARE(close.value("role"), QStringLiteral("NoLogin"));
    const double seconds = close.value("time").toDouble();
    QVERIFY2(seconds >= 0.3 && seconds <= (closedMs - openedMs) / 1000 + 0.1, qPrintable(close.value("time")));
}

void TestVantileDlg::cancelCountsFromTheExportStart()
{
    KFakeDeck deck;
    deck.nSlides = 3;
    QPointer<KVantileDlg> dialog;
    deck.onRender = [&dialog](int number) {
        // The user clicks the overlay's cancel link while the first slide is drawn.
        auto *link = dialog ? dialog->findChild<QLabel *>(QStringLiteral("cancelLabel")) : nullptr;
        if (number == 1 && link)
            emit link->linkActivated(QStringLiteral("login"));
    };
    const auto document = deck.open();
    KHostSettings::setValue(KHostSettings::SignedInUser, QStringLiteral("tester"));
    setDirectoryChooser([this](QWidget *, const QString &, const QString &, QFileDialog::Options) {
        return m_tempDir.path();
    });
    dialog = KDialogDriver::open();
    QVERIFY(dialog);
    QPushButton *start = nullptr;
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("Start exporting"))
            start = button;
    }
    QVERIFY(start);
    QMetaObject::invokeMethod(dialog, "onSelectDirClicked");
    QTest::qWait(400);
    const KEventRecorder recorder;

    const double startedMs = double(QDateTime::currentMSecsSinceEpoch());
    QTest::mouseClick(start, Qt::LeftButton);
    const double returnedMs = double(QDateTime::currentMSecsSinceEpoch());

    QCOMPARE(recorder.names(), (QStringList{"pictureppt_startppt", "pictureppt_endppt"}));
    const Params cancel = paramsOf(recorder.events().at(1));
    QCOMPARE(cancel.value("outcome"), QStringLiteral("cancel"));
    QVERIFY(!cancel.contains("role"));
    const double seconds = cancel.value("time").toDouble();
    QVERIFY2(seconds >= 0 && seconds <= (returnedMs - startedMs) / 1000 + 0.1, qPrintable(cancel.value("time")));
}

void TestVantileDlg::closingOneDialogKeepsTheOtherTranslated()
{
    KHostSettings::setValue(KHostSettings::UiLanguage, QStringLiteral("zh_CN"));
    const QString source = QStringLiteral("Export Vantile");
    const QString chinese = QStringLiteral("输出图片PPT");
    QPointer<KVantileDlg> first = KDialogDriver::open();
    QPointer<KVantileDlg> second = KDialogDriver::open();
    QVERIFY(first && second);
    QCOMPARE(first->windowTitle(), chinese);
    QCOMPARE(second->windowTitle(), chinese);

    first->close();
    QTRY_VERIFY(!first);
    QCOMPARE(QCoreApplication::translate("KVantileDlg", "Export Vantile"), chinese);
    QCOMPARE(QCoreApplication::translate("KVantileTitleWidget", "Feedback"), QStringLiteral("反馈"));

    second->close();
    QTRY_VERIFY(!second);
    QCOMPARE(QCoreApplication::translate("KVantileDlg", "Export Vantile"), source);
}

void TestVantileDlg::directoryChooser_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("cancelled") << QString();
    QTest::newRow("chosen") << QStringLiteral("/srv/exports/a very long folder name/2026");
}

void TestVantileDlg::directoryChooser()
{
    QFETCH(QString, answer);
    QPointer<KVantileDlg> dialog = KDialogDriver::open();
    QVERIFY(dialog);
    QLineEdit *field = dialog->findChild<QLineEdit *>();
    const QString fieldBefore = field ? field->text() : QString();
    QVector<QVariantList> asked;
    setDirectoryChooser([&](QWidget *parent, const QString &caption, const QString &startDir,
                            QFileDialog::Options options) {
        asked.append({QVariant::fromValue<QObject *>(parent), caption, startDir, int(options)});
        return answer;
    });

    QVERIFY(QMetaObject::invokeMethod(dialog, "onSelectDirClicked"));

    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first(), (QVariantList{QVariant::fromValue<QObject *>(dialog.data()), "Select directory",
                                          fieldBefore, int(QFileDialog::ShowDirsOnly)}));
    QVERIFY(field);
    const QString expected = answer.isEmpty() ? fieldBefore : QDir::toNativeSeparators(answer);
    QCOMPARE(field->text(), expected);
    QCOMPARE(field->toolTip(), expected);
    if (!answer.isEmpty()) {
        QCOMPARE(field->selectedText(), expected);
        QCOMPARE(field->cursorPosition(), 0);
    }
}

void TestVantileDlg::closeDuringAnExportWaitsForIt_data()
{
    QTest::addColumn<CloseBy>("way");
    QTest::addColumn<bool>("nestedLoop");
    QTest::addColumn<QStringList>("events");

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
        KExportCallGuard guard(raw);
        QMetaObject::invokeMethod(raw, [raw, way] { closeDialog(raw, way); }, Qt::QueuedConnection);
        for (int slide = 1; slide <= 3; ++slide) {
            if (nestedLoop) {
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
    QTRY_VERIFY(!dialog);
    QTEST(recorder.names(), "events");
    QCOMPARE(paramsOf(recorder.events().last()).value("outcome"), QStringLiteral("cancel"));
}

VANTILE_HOST_TEST_MAIN(TestVantileDlg)
#include "tst_kvantiledlg.moc"
