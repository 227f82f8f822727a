// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kcustomerservicewidget.h>
#include <kcustomserassistant.h>
#include <kqrcodewidget.h>
#include <kvantiledlg.h>
#include <kvantiletitlewidget.h>

#include <keventrecorder.h>
#include <khosttestmain.h>
#include <kpluginresources.h>
#include <kscalefactorguard.h>

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {

// The export dialog as far as the assistant sees it: a window that deletes itself when
// closed, with a title bar child whose help link asks for the panel.
class KDialogStandIn : public QDialog
{
    Q_OBJECT
public:
    // The title bar is a child widget of the dialog, so deleting the dialog also deletes the title
    // bar and whatever has been parented to it.
    explicit KDialogStandIn(const QPoint &position)
        : titleBar(new QWidget(this))
    {
        // With this attribute close() leads to a deferred deletion. A dialog must therefore live
        // on the heap, and a test that closes one has to let the event loop run before it expects
        // the pointer to clear.
        setAttribute(Qt::WA_DeleteOnClose);
        setGeometry(QRect(position, QSize(580, 436)));
        titleBar->setGeometry(0, 0, 580, 52);
    }

    void clickHelpLink() { KCustomSerAssistant::instance()->showPanel(titleBar); }

    // Looks at direct children of the title bar, because clickHelpLink() passes the title bar as
    // the panel's anchor. A second panel built by mistake would show up here as a list of two.
    QList<KCustomerServiceWidget *> panels() const
    {
        return titleBar->findChildren<KCustomerServiceWidget *>(QString(), Qt::FindDirectChildrenOnly);
    }

    QWidget *titleBar;
};

// The centre is taken in screen coordinates because panel and dialog are separate windows, whose
// local coordinates can't be compared. For a 580 x 436 dialog the local centre is (289, 217), as
// QRect rounds down.
QPoint globalCentre(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// Counts the reports of a panel being shown. An event has to match on name and type and must carry
// no "role" parameter, so other events that share the name are left out.
int showEvents(const KEventRecorder &recorder)
{
    int count = 0;
    for (const KDcEvent &event : recorder.events()) {
        const bool isShow = event.name == QLatin1String("pictureppt_question") &&
                            event.params.value(QStringLiteral("type")) == QLatin1String("show") &&
                            !event.params.contains(QStringLiteral("role"));
        count += isShow ? 1 : 0;
    }
    return count;
}

// Finds panels through the application's window list instead of through a dialog, so a panel that
// outlived its dialog is found too.
QList<QWidget *> panelWindows()
{
    QList<QWidget *> panels;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<KCustomerServiceWidget *>(widget))
            panels.append(widget);
    }
    return panels;
}

} // namespace

class TestKCustomSerAssistant : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void oneInstance();
    void linkBuildsOnePanelAndReportsEachClick();
    void hiddenPanelIsShownAgainInPlace();
    void newDialogGetsANewPanel();
    void closingTheDialogWhilePanelShows();
    void eachOpenDialogGetsItsOwnPanel();
    void throughTheExportDialogsTitleBar();

private:
    KDialogStandIn *openDialog(const QPoint &position = QPoint(300, 200));

    // Held as a member so that the scale factor stays at 1.0 from the first test to the last.
    const KScaleFactorGuard m_scale{1.0};
};

void TestKCustomSerAssistant::initTestCase()
{
    registerPluginResources();
}

void TestKCustomSerAssistant::cleanup()
{
    // Deleting a dialog deletes its panel, another top-level widget.
    QList<QPointer<KDialogStandIn>> dialogs;
    // This loop collects without deleting, since deleting a dialog here would leave dangling
    // pointers in the list being walked.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<KDialogStandIn *>(widget))
            dialogs.append(dialog);
    }
    // A QPointer is null if its dialog has gone in the meantime, and deleting null does nothing.
    for (const QPointer<KDialogStandIn> &dialog : dialogs)
        delete dialog.data();
    // A panel still in the window list here has outlived its dialog, and the test that just ran is
    // marked as failed.
    QVERIFY(panelWindows().isEmpty());
}

// Gives null if the window isn't exposed in time, so callers check the result before using it. The
// dialog stays owned by nobody but itself: it goes when closed or in cleanup().
KDialogStandIn *TestKCustomSerAssistant::openDialog(const QPoint &position)
{
    auto *dialog = new KDialogStandIn(position);
    dialog->show();
    return QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
}

void TestKCustomSerAssistant::oneInstance()
{
    KCustomSerAssistant *assistant = KCustomSerAssistant::instance();
    QVERIFY(assistant);
    QCOMPARE(KCustomSerAssistant::instance(), assistant);
    // Without a parent the assistant isn't tied to the lifetime of a dialog, and can serve one
    // dialog after another.
    QVERIFY(!assistant->parent());
}

void TestKCustomSerAssistant::linkBuildsOnePanelAndReportsEachClick()
{
    KDialogStandIn *dialog = openDialog();
    QVERIFY(dialog);

    // Created once the dialog is open, so the counts below start with the first click.
    const KEventRecorder recorder;
    dialog->clickHelpLink();
    QCOMPARE(showEvents(recorder), 1);
    // Together with the line above, this shows that the click sent the show report and nothing
    // else.
    QCOMPARE(recorder.events().size(), 1);
    QCOMPARE(dialog->panels().size(), 1);
    KCustomerServiceWidget *panel = dialog->panels().first();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QCOMPARE(globalCentre(panel), globalCentre(dialog));

    dialog->clickHelpLink();
    QCOMPARE(showEvents(recorder), 2);
    // Comparing the list with the known pointer checks two things at once: no second panel was
    // added, and the first was not replaced. The report count still rises, to 2.
    QCOMPARE(dialog->panels(), QList<KCustomerServiceWidget *>{panel});
    QVERIFY(panel->isVisible());
}

void TestKCustomSerAssistant::hiddenPanelIsShownAgainInPlace()
{
    KDialogStandIn *dialog = openDialog();
    QVERIFY(dialog);
    dialog->clickHelpLink();
    // value(0) gives null for an empty list, so a missing panel fails the next check instead of
    // crashing the test as first() could.
    KCustomerServiceWidget *panel = dialog->panels().value(0);
    QVERIFY(panel);
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    // The panel's own close button hides it without destroying it, which is why the same pointer
    // is expected again after the next click.
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("close")), Qt::LeftButton);
    QVERIFY(!panel->isVisible());

    // Dragged while the panel is hidden.
    for (int i = 0; i < 4; ++i) {
        // Four steps add up to (60, -20). Events are processed after each, so the dialog's moves
        // are delivered while the panel is hidden.
        dialog->move(dialog->pos() + QPoint(15, -5));
        QCoreApplication::processEvents();
    }

    const KEventRecorder recorder;
    dialog->clickHelpLink();
    QCOMPARE(dialog->panels(), QList<KCustomerServiceWidget *>{panel});
    QVERIFY(panel->isVisible());
    // Retried because the window system may settle the positions some time after the panel is
    // shown.
    QTRY_COMPARE(globalCentre(panel), globalCentre(dialog));
    QCOMPARE(showEvents(recorder), 1);
}

void TestKCustomSerAssistant::newDialogGetsANewPanel()
{
    KDialogStandIn *first = openDialog();
    QVERIFY(first);
    first->clickHelpLink();
    QPointer<KCustomerServiceWidget> firstPanel = first->panels().value(0);
    QVERIFY(firstPanel);
    first->close();
    // The dialog is deleted from the event loop, and its panel goes with it. The QPointer turns
    // null at that moment.
    QTRY_VERIFY(!firstPanel);

    // Opened at another position than the first dialog, so a panel centred on the old place would
    // fail the comparison below.
    KDialogStandIn *second = openDialog(QPoint(120, 90));
    QVERIFY(second);
    const KEventRecorder recorder;
    second->clickHelpLink();
    QCOMPARE(second->panels().size(), 1);
    KCustomerServiceWidget *secondPanel = second->panels().first();
    QVERIFY(QTest::qWaitForWindowExposed(secondPanel));
    QCOMPARE(globalCentre(secondPanel), globalCentre(second));
    QCOMPARE(showEvents(recorder), 1);
}

void TestKCustomSerAssistant::closingTheDialogWhilePanelShows()
{
    KDialogStandIn *dialog = openDialog();
    QVERIFY(dialog);
    dialog->clickHelpLink();
    QPointer<KCustomerServiceWidget> panel = dialog->panels().value(0);
    QVERIFY(panel);
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    // This button brings up the card with the code inside the panel, giving three levels of
    // widgets to be torn down together.
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("contact")), Qt::LeftButton);
    QPointer<KQrCodeWidget> card = panel->findChild<KQrCodeWidget *>();
    QVERIFY(card && card->isVisible());
    QPointer<KDialogStandIn> closing = dialog;

    dialog->close();
    QTRY_VERIFY(!closing);
    // No retry is needed here: panel and card are descendants of the dialog, so they are destroyed
    // in the same deletion that cleared the pointer above.
    QVERIFY(!panel);
    QVERIFY(!card);
    QVERIFY(panelWindows().isEmpty());

    // Under AddressSanitizer, anything still pointing at the old dialog or panel would
    // be touched here: the next dialog's link asks the assistant again and moves around.
    KDialogStandIn *next = openDialog();
    QVERIFY(next);
    next->clickHelpLink();
    QCOMPARE(next->panels().size(), 1);
    next->move(next->pos() + QPoint(10, 10));
    QTRY_COMPARE(globalCentre(next->panels().first()), globalCentre(next));
}

void TestKCustomSerAssistant::eachOpenDialogGetsItsOwnPanel()
{
    // The two dialogs don't overlap: the left one covers x from 0 to 579 and the right one starts
    // at 700. A panel centred on the wrong dialog is therefore clearly off.
    KDialogStandIn *left = openDialog(QPoint(0, 100));
    KDialogStandIn *right = openDialog(QPoint(700, 100));
    QVERIFY(left && right);

    left->clickHelpLink();
    right->clickHelpLink();
    QCOMPARE(left->panels().size(), 1);
    QCOMPARE(right->panels().size(), 1);
    KCustomerServiceWidget *rightPanel = right->panels().first();
    QVERIFY(QTest::qWaitForWindowExposed(rightPanel));
    QCOMPARE(globalCentre(rightPanel), globalCentre(right));

    KCustomerServiceWidget *leftPanel = left->panels().first();
    // The right panel was the last one built. Asking the left dialog again must still bring back
    // the left panel, and must leave the right one showing.
    leftPanel->hide();
    left->clickHelpLink();
    QCOMPARE(left->panels(), QList<KCustomerServiceWidget *>{leftPanel});
    QVERIFY(leftPanel->isVisible());
    QVERIFY(rightPanel->isVisible());
}

void TestKCustomSerAssistant::throughTheExportDialogsTitleBar()
{
    QPointer<KVantileDlg> dialog = new KVantileDlg;
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *titleBar = dialog->findChild<KVantileTitleWidget *>();
    QVERIFY(titleBar);

    const KEventRecorder recorder;
    QTest::mouseClick(titleBar->findChild<QPushButton *>(QStringLiteral("customerLink")), Qt::LeftButton);
    QPointer<KCustomerServiceWidget> panel = titleBar->findChild<KCustomerServiceWidget *>();
    QVERIFY(panel);
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QCOMPARE(showEvents(recorder), 1);
    QCOMPARE(globalCentre(panel), globalCentre(dialog));
    // Here the panel is visible while its dialog moves, unlike in the drag test above.
    dialog->move(dialog->pos() + QPoint(-40, 30));
    QTRY_COMPARE(globalCentre(panel), globalCentre(dialog));

    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("contact")), Qt::LeftButton);
    QPointer<KQrCodeWidget> card = panel->findChild<KQrCodeWidget *>();
    QVERIFY(card && card->isVisible());

    // Closed by its own close button while panel and card show.
    QTest::mouseClick(titleBar->findChild<QPushButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    QTRY_VERIFY(!dialog);
    QVERIFY(!panel);
    QVERIFY(!card);
    QVERIFY(panelWindows().isEmpty());
}

VANTILE_HOST_TEST_MAIN(TestKCustomSerAssistant)
#include "tst_kcustomserassistant.moc"
