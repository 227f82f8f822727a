// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kcomptr.h>
#include <kdispatchdriver.h>
#include <kscopedbstr.h>
#include <kscopedvariant.h>

#include <QtTest>

#include <vector>

// An automation object that records how it is called and answers as told.
class KRecordingDispatch : public IDispatch
{
public:
    // One Invoke() as the object received it. The two vectors run in parallel, so index i in both
    // means the same argument.
    struct Call
    {
        WORD flags;
        std::vector<VARTYPE> argumentTypes; // as laid out: last argument first
        // Holds the value of VT_I4 arguments and 0 for other types, which keeps its length equal
        // to that of argumentTypes.
        std::vector<LONG> integers;
        UINT namedArguments;
    };

    // Answers for whatever interface is asked, with one added reference that the caller has to
    // release.
    HRESULT QueryInterface(REFIID, void **object) override
    {
        *object = this;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_nReferences; }
    // Only counts and does not delete at zero, because the tests keep these objects on the stack
    // and read the count afterwards.
    ULONG Release() override { return --m_nReferences; }
    HRESULT GetTypeInfoCount(UINT *count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo **) override { return E_NOTIMPL; }
    // Notes each name that is looked up. "Missing" is unknown, and other names share one id, which
    // is enough because Invoke() ignores the id it is given.
    HRESULT GetIDsOfNames(REFIID, LPOLESTR *names, UINT, LCID, DISPID *id) override
    {
        m_lookups.append(QString::fromUtf16(names[0]));
        if (m_lookups.last() == QLatin1String("Missing"))
            return DISP_E_UNKNOWNNAME;
        *id = 7;
        return S_OK;
    }
    // The order decides what a test sees: a set failure returns before anything is recorded, a
    // refused put by reference is recorded first and then refused, and only an accepted call gets
    // the answer.
    HRESULT Invoke(DISPID, REFIID, LCID, WORD flags, DISPPARAMS *params, VARIANT *result,
                   EXCEPINFO *exception, UINT *) override
    {
        // The default S_OK passes this check. With a reason and a place to put it, the real code
        // travels in scode and the return value is DISP_E_EXCEPTION; otherwise the code is
        // returned directly.
        if (FAILED(m_failure)) {
            if (m_failureReason.isEmpty() || !exception)
                return m_failure;
            // By COM convention these strings now belong to the caller, who frees them.
            exception->bstrDescription = SysAllocString(reinterpret_cast<const OLECHAR *>(m_failureReason.utf16()));
            exception->bstrSource = SysAllocString(u"test");
            exception->scode = m_failure;
            return DISP_E_EXCEPTION;
        }
        Call call{flags, {}, {}, params->cNamedArgs};
        for (UINT i = 0; i < params->cArgs; ++i) {
            call.argumentTypes.push_back(params->rgvarg[i].vt);
            call.integers.push_back(params->rgvarg[i].vt == VT_I4 ? params->rgvarg[i].lVal : 0);
        }
        m_calls.push_back(call);
        if (flags == DISPATCH_PROPERTYPUTREF && m_bRefusePutByReference)
            return DISP_E_MEMBERNOTFOUND;
        if (result)
            VariantCopy(result, &m_answer);
        return S_OK;
    }

    // Starts at 1 for the test itself, so a count of 1 at the end means that every other owner has
    // let go.
    ULONG m_nReferences = 1;
    bool m_bRefusePutByReference = false;
    HRESULT m_failure = S_OK;  // every call fails with it, when set
    QString m_failureReason;   // given as exception information, when set
    // A plain VARIANT that nothing clears when the object goes away. Tests put borrowed values in
    // it, and the real owner must outlive the calls that read it.
    VARIANT m_answer{};
    QStringList m_lookups;
    std::vector<Call> m_calls;
};

class TestKDispatchDriver : public QObject
{
    Q_OBJECT

private slots:
    void putMakesOnePlainPutForValues_data();
    void putMakesOnePlainPutForValues();
    void putTriesByReferenceFirstForObjects_data();
    void putTriesByReferenceFirstForObjects();
    void invokeMethodNLaysArgumentsOutLastFirst();
    void propertiesOfTheWrongTypeYieldTheirCodes();
    void integerPropertiesAreCoerced_data();
    void integerPropertiesAreCoerced();
    void unknownNameIsNotInvoked();
    void keepsTheHostsReasonForAFailure();
    void ownersReleaseTheirReference();
    void driversMoveTheirReference();
    void variantsClearOnMoveAndHandOverOnRelease();
    void textsAreFreedUnlessReleased();
};

void TestKDispatchDriver::putMakesOnePlainPutForValues_data()
{
    QTest::addColumn<bool>("text");
    QTest::newRow("integer") << false;
    QTest::newRow("text") << true;
}

void TestKDispatchDriver::putMakesOnePlainPutForValues()
{
    QFETCH(bool, text);
    KRecordingDispatch object;
    KDispatchDriver driver(KComPtr<IDispatch>::shared(&object));
    KScopedVariant value = text ? KScopedVariant::text(QStringLiteral("x")) : KScopedVariant::integer(4);
    QCOMPARE(driver.putProperty(QStringLiteral("Value"), value.get()), S_OK);
    QCOMPARE(object.m_calls.size(), size_t(1));
    QCOMPARE(object.m_calls[0].flags, DISPATCH_PROPERTYPUT);
    // A property put marks its value as a named argument, so exactly one must be counted.
    QCOMPARE(object.m_calls[0].namedArguments, 1u);
}

void TestKDispatchDriver::putTriesByReferenceFirstForObjects_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QList<int>>("flags");
    QTest::newRow("accepted by reference") << false << QList<int>{DISPATCH_PROPERTYPUTREF};
    QTest::newRow("falls back to a plain put")
        << true << QList<int>{DISPATCH_PROPERTYPUTREF, DISPATCH_PROPERTYPUT};
}

// Runs the same put against a target that accepts references and one that refuses them. In the
// second case DISP_E_MEMBERNOTFOUND makes the driver try again with a plain put, and the caller
// still gets S_OK.
void TestKDispatchDriver::putTriesByReferenceFirstForObjects()
{
    QFETCH(bool, refused);
    QFETCH(QList<int>, flags);
    KRecordingDispatch target;
    KRecordingDispatch valueObject;
    target.m_bRefusePutByReference = refused;
    KDispatchDriver driver(KComPtr<IDispatch>::shared(&target));
    KScopedVariant value;
    // The variant releases the object when it is cleared, so it needs this reference of its own.
    // Without it the count would drop below what the test holds.
    valueObject.AddRef();
    value.get()->vt = VT_DISPATCH;
    value.get()->pdispVal = &valueObject;

    QCOMPARE(driver.putProperty(QStringLiteral("Picture"), value.get()), S_OK);
    QList<int> made;
    for (const auto &call : target.m_calls)
        made.append(call.flags);
    QCOMPARE(made, flags);
}

// Passes path, 1 and -2 in reading order and expects the host to receive -2, 1 and path, since
// DISPPARAMS stores the last argument first.
void TestKDispatchDriver::invokeMethodNLaysArgumentsOutLastFirst()
{
    KRecordingDispatch object;
    KDispatchDriver driver(KComPtr<IDispatch>::shared(&object));
    KScopedVariant path = KScopedVariant::text(QStringLiteral("/out/deck.pptx"));
    VARIANT arguments[3];
    // A bitwise copy: the array entry and path share one string, and path remains its owner. The
    // array must therefore not be cleared.
    arguments[0] = *path.get();
    // Integers own nothing, so a released one can be left in the array without clearing.
    arguments[1] = KScopedVariant::integer(1).release();
    arguments[2] = KScopedVariant::integer(-2).release();
    // The pointer is kept as well as the text, so that a string freed and replaced by an equal one
    // would also be noticed.
    const BSTR before = path.value().bstrVal;

    QCOMPARE(driver.invokeMethodN(QStringLiteral("SaveAs"), arguments, 3, nullptr), S_OK);
    const auto &call = object.m_calls.at(0);
    QCOMPARE(call.flags, DISPATCH_METHOD);
    QCOMPARE(call.argumentTypes, (std::vector<VARTYPE>{VT_I4, VT_I4, VT_BSTR}));
    QCOMPARE(call.integers[0], -2);
    QCOMPARE(call.integers[1], 1);
    // The caller's own values are untouched: copies went to the host.
    QCOMPARE(path.value().bstrVal, before);
    QCOMPARE(QString::fromUtf16(path.value().bstrVal), QStringLiteral("/out/deck.pptx"));
}

// Answers 42 to every request. Read as text it gives E_NOTIMPL and leaves the output alone, read
// as an object it gives E_NOINTERFACE and a null driver, and read as an integer it succeeds.
void TestKDispatchDriver::propertiesOfTheWrongTypeYieldTheirCodes()
{
    KRecordingDispatch object;
    KDispatchDriver driver(KComPtr<IDispatch>::shared(&object));
    object.m_answer.vt = VT_I4;
    object.m_answer.lVal = 42;

    QString text = QStringLiteral("unchanged");
    QCOMPARE(driver.getStringProperty(QStringLiteral("Name"), &text), E_NOTIMPL);
    QCOMPARE(text, QStringLiteral("unchanged"));
    KDispatchDriver child;
    QCOMPARE(driver.getDispatchProperty(QStringLiteral("Slides"), &child), E_NOINTERFACE);
    QVERIFY(child.isNull());
    int count = 0;
    QCOMPARE(driver.getIntProperty(QStringLiteral("Count"), &count), S_OK);
    QCOMPARE(count, 42);
}

void TestKDispatchDriver::integerPropertiesAreCoerced_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("expected");
    QTest::newRow("short") << int(VT_I2) << QVariant(7) << int(S_OK) << 7;
    QTest::newRow("double") << int(VT_R8) << QVariant(3.0) << int(S_OK) << 3;
    QTest::newRow("text of digits") << int(VT_BSTR) << QVariant(QStringLiteral("12")) << int(S_OK) << 12;
    // A value that cannot become a number leaves the output untouched, so -1, the starting value
    // of count, is expected.
    QTest::newRow("text") << int(VT_BSTR) << QVariant(QStringLiteral("many")) << int(DISP_E_TYPEMISMATCH) << -1;
    QTest::newRow("nothing") << int(VT_EMPTY) << QVariant() << int(DISP_E_TYPEMISMATCH) << -1;
}

void TestKDispatchDriver::integerPropertiesAreCoerced()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QFETCH(int, result);
    QFETCH(int, expected);
    KRecordingDispatch object;
    KDispatchDriver driver(KComPtr<IDispatch>::shared(&object));
    KScopedVariant answer = type == VT_BSTR ? KScopedVariant::text(value.toString()) : KScopedVariant();
    // A text already has this type. The other rows start from an empty variant, which gets its
    // type here and its value below; VT_EMPTY needs no value.
    answer.get()->vt = VARTYPE(type);
    if (type == VT_I2)
        answer.get()->iVal = SHORT(value.toInt());
    else if (type == VT_R8)
        answer.get()->dblVal = value.toDouble();
    // The answer only borrows the contents, and the scoped variant above still frees a text at the
    // end of the test.
    object.m_answer = *answer.get();

    int count = -1;
    QCOMPARE(int(driver.getIntProperty(QStringLiteral("Count"), &count)), result);
    QCOMPARE(count, expected);
}

// The name lookup fails with its own code before Invoke() is reached, so no call is recorded. A
// driver without an object must also report a failure instead of using a null pointer.
void TestKDispatchDriver::unknownNameIsNotInvoked()
{
    KRecordingDispatch object;
    KDispatchDriver driver(KComPtr<IDispatch>::shared(&object));
    QCOMPARE(driver.invokeMethod(QStringLiteral("Missing"), nullptr), DISP_E_UNKNOWNNAME);
    QVERIFY(object.m_calls.empty());
    KDispatchDriver empty;
    QVERIFY(FAILED(empty.invokeMethod(QStringLiteral("Close"), nullptr)));
}

void TestKDispatchDriver::keepsTheHostsReasonForAFailure()
{
    KRecordingDispatch object;
    KDispatchDriver driver(KComPtr<IDispatch>::shared(&object));
    // The cast is needed because the value exceeds the positive range of a signed HRESULT. As a
    // negative number it counts as a failure for FAILED().
    const HRESULT fileExists = static_cast<HRESULT>(0x80070050u);

    // The code inside the exception comes back, so callers can still tell failures apart.
    object.m_failure = fileExists;
    object.m_failureReason = QStringLiteral("Cannot save /out/deck.pptx: No space left on device.");
    // Invoke() itself returned DISP_E_EXCEPTION here; the driver takes the code from scode and the
    // text from the description.
    QCOMPARE(driver.invokeMethod(QStringLiteral("SaveAs"), nullptr), fileExists);
    QCOMPARE(driver.lastErrorText(), object.m_failureReason);

    // A success leaves the reason of the last failure; a failure without words clears it.
    object.m_failure = S_OK;
    QCOMPARE(driver.invokeMethod(QStringLiteral("Close"), nullptr), S_OK);
    QCOMPARE(driver.lastErrorText(), object.m_failureReason);
    object.m_failure = E_FAIL;
    object.m_failureReason.clear();
    // With no reason set, Invoke() returns E_FAIL without exception information, and the old text
    // must not be shown for this new failure.
    QCOMPARE(driver.invokeMethod(QStringLiteral("Close"), nullptr), E_FAIL);
    QVERIFY(driver.lastErrorText().isEmpty());
}

void TestKDispatchDriver::ownersReleaseTheirReference()
{
    KRecordingDispatch object;
    {
        // shared() adds a reference, taking the count from 1 to 2.
        KComPtr<IDispatch> owner = KComPtr<IDispatch>::shared(&object);
        QCOMPARE(object.m_nReferences, 2u);
        // Receiving a new reference drops the old one.
        object.QueryInterface(IID_IDispatch, reinterpret_cast<void **>(owner.receive()));
        // receive() lets go of the old reference (2 to 1) before QueryInterface() adds the new one
        // (1 to 2). A count of 3 would mean a leak.
        QCOMPARE(object.m_nReferences, 2u);
        KDispatchDriver driver(std::move(owner));
        QVERIFY(!owner);
        QCOMPARE(object.m_nReferences, 2u);

        // An object property comes in a driver with a reference of its own, whatever the
        // driver held before.
        object.m_answer.vt = VT_DISPATCH;
        // The answer is set without AddRef(), because it only borrows the pointer; the copy made
        // in Invoke() brings the reference that child will own.
        object.m_answer.pdispVal = &object;
        KDispatchDriver child(KComPtr<IDispatch>::shared(&object));
        QCOMPARE(driver.getDispatchProperty(QStringLiteral("Parent"), &child), S_OK);
        QVERIFY(!child.isNull());
        // Three owners: the test, driver and child. The count was also 3 before the call, so
        // child's former reference has been dropped in exchange for the new one.
        QCOMPARE(object.m_nReferences, 3u);
        object.m_answer.vt = VT_EMPTY;
        QCOMPARE(driver.getDispatchProperty(QStringLiteral("Parent"), &child), E_NOINTERFACE);
        // A failed read empties the driver passed in, so a caller cannot go on using the object
        // from an earlier read.
        QVERIFY(child.isNull());
        QCOMPARE(object.m_nReferences, 2u);
    }
    QCOMPARE(object.m_nReferences, 1u);
}

// Moving hands the reference over without AddRef() or Release(): first stays at 2 from a to b to
// c, while second falls to 1 as soon as b is overwritten.
void TestKDispatchDriver::driversMoveTheirReference()
{
    KRecordingDispatch first;
    KRecordingDispatch second;
    {
        KDispatchDriver a(KComPtr<IDispatch>::shared(&first));
        KDispatchDriver b(KComPtr<IDispatch>::shared(&second));

        b = std::move(a); // drops what b held, takes a's reference as it is
        QVERIFY(a.isNull());
        QCOMPARE(second.m_nReferences, 1u);
        QCOMPARE(first.m_nReferences, 2u);

        KDispatchDriver c(std::move(b));
        QVERIFY(b.isNull());
        QCOMPARE(first.m_nReferences, 2u);
        QCOMPARE(c.invokeMethod(QStringLiteral("Close"), nullptr), S_OK);
    }
    QCOMPARE(first.m_nReferences, 1u);
}

void TestKDispatchDriver::variantsClearOnMoveAndHandOverOnRelease()
{
    KRecordingDispatch object;
    // Builds a variant that owns one reference to object, so the count is 2 for as long as the
    // returned variant holds it.
    auto holding = [&object] {
        KScopedVariant variant;
        object.AddRef();
        variant.get()->vt = VT_DISPATCH;
        variant.get()->pdispVal = &object;
        return variant;
    };
    {
        KScopedVariant variant = holding();
        QCOMPARE(object.m_nReferences, 2u);
        // Assigning over a held object must release it at once, not when the variant goes out of
        // scope.
        variant = KScopedVariant::integer(3);
        QCOMPARE(object.m_nReferences, 1u);
        QCOMPARE(variant.value().lVal, 3);
    }
    VARIANT handed;
    {
        KScopedVariant variant = holding();
        // release() leaves VT_EMPTY behind, so the destructor at the end of the block has nothing
        // to drop and the count stays at 2. The plain VARIANT now owns the reference and has to be
        // cleared by hand.
        handed = variant.release();
        QCOMPARE(variant.value().vt, VT_EMPTY);
    }
    QCOMPARE(object.m_nReferences, 2u);
    QCOMPARE(handed.pdispVal, static_cast<IDispatch *>(&object));
    VariantClear(&handed);
    QCOMPARE(object.m_nReferences, 1u);
}

void TestKDispatchDriver::textsAreFreedUnlessReleased()
{
    KScopedBstr text(QStringLiteral("Deck \u00e9"));
    QVERIFY(!text.isNull());
    QCOMPARE(QString::fromUtf16(text.get(), int(SysStringLen(text.get()))), QStringLiteral("Deck \u00e9"));
    KScopedBstr moved(std::move(text));
    QVERIFY(text.isNull());
    // After release() the string is no longer freed by its former owner, which is why
    // SysFreeString() is called below.
    const BSTR handed = moved.release();
    QVERIFY(moved.isNull());
    QCOMPARE(QString::fromUtf16(handed), QStringLiteral("Deck \u00e9"));
    SysFreeString(handed);

    // A BSTR carries its length, so a zero character inside is legal. All three units must
    // survive; reading up to the first zero would give only "a".
    const QString withNul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    KScopedBstr whole(withNul);
    QCOMPARE(QString::fromUtf16(whole.get(), int(SysStringLen(whole.get()))), withNul);
}

QTEST_GUILESS_MAIN(TestKDispatchDriver)
#include "tst_kdispatchdriver.moc"
