// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <kfakedeck.h>

#include <kcomobject.h>
#include <khostapplication.h>
#include <khostdocument.h>

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

// Calls on the host's object model exactly as an automation client makes them.
static HRESULT call(IDispatch *object, const char *name, WORD flags, std::vector<VARIANT> arguments,
                    VARIANT *result = nullptr)
{
    // Has to outlive the GetIDsOfNames call, since `names` points into its UTF-16 data. The
    // const_cast is there only for the COM signature, which takes names without const.
    const QString member = QString::fromLatin1(name);
    LPOLESTR names[] = {const_cast<LPOLESTR>(reinterpret_cast<LPCOLESTR>(member.utf16()))};
    DISPID id = 0;
    HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    // A name the object does not know ends here with the lookup's own code, and Invoke is not
    // called.
    if (SUCCEEDED(hr)) {
        // Automation passes arguments last first: Add(1, 12) travels as {12, 1}. Callers of this
        // helper write them in their natural order.
        std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
        // The value of a property put has to be passed as a named argument with this id, so a put
        // has one named argument; gets and method calls have none.
        DISPID named = DISPID_PROPERTYPUT;
        const bool put = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
        DISPPARAMS params = {reversed.data(), put ? &named : nullptr, UINT(reversed.size()),
                             put ? 1u : 0u};
        hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, nullptr,
                            nullptr);
    }
    // The helper takes over what the arguments own and clears it whether the call succeeded or
    // not, so callers can create strings in place and must not clear them again. `reversed` holds
    // plain copies of the same pointers; clearing those too would free each string twice.
    for (VARIANT &argument : arguments)
        VariantClear(&argument);
    return hr;
}

static VARIANT integer(LONG value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

// The variant owns a newly allocated BSTR. Passing it to call() hands that over, so it can be used
// for one call only.
static VARIANT text(const QString &value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(reinterpret_cast<const OLECHAR *>(value.utf16()));
    return v;
}

static VARIANT real(double value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_R8;
    v.dblVal = value;
    return v;
}

// Drives the host through IDispatch by way of call() and walk(), and compares the answers with the
// KHostDocument behind them. Each test and each data row starts with a newly opened deck of three
// slides. Since cleanup() counts the COM objects still alive, each test has to release every
// reference it was given, or it fails there.
class TestAutomationObjects : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void invokeAnswersBadCallsWithTheirCodes_data();
    void invokeAnswersBadCallsWithTheirCodes();
    void coercesNumbersLikeAnAutomationServer();
    void newPresentationStartsWithOneSlide();
    void userPictureReadsTheFileWhenCalled();
    void slidesKeepTheirShowStateAndNotes();
    void showMembersTakeWhatADeckCanHold_data();
    void showMembersTakeWhatADeckCanHold();
    void sectionsFollowTheSlides();

private:
    // One of the objects behind the show members: "transition" and "links" of slide 1,
    // "area" (a new link area on it), "settings", "sections" or "properties".
    IDispatch *showObject(const QString &name);
    // Returns a new reference, which the caller has to release.
    IDispatch *slidesOfActive();

    int m_nAliveBefore = 0;
    IDispatch *m_pApplication = nullptr;
};

void TestAutomationObjects::init()
{
    // Taken before the application object is created. Otherwise that object would be part of the
    // count, and cleanup() would find one too few after releasing it.
    m_nAliveBefore = KComObject::aliveCount();
    m_pApplication = KHostApplication::instance().createApplicationObject();
    // Only describes the deck and goes away with init(); the document that open() makes stays with
    // the host as the active presentation.
    KFakeDeck deck;
    deck.nSlides = 3;
    deck.open();
}

void TestAutomationObjects::cleanup()
{
    // Both the application object and the decks have to go before the count, since either can keep
    // COM objects alive.
    m_pApplication->Release();
    KHostApplication::instance().closeAll();
    QCOMPARE(KComObject::aliveCount(), m_nAliveBefore);
}

// Goes from the application to the active presentation and on to its slides. Only the
// presentation's variant is cleared; the reference in `slides` passes to the caller.
IDispatch *TestAutomationObjects::slidesOfActive()
{
    VARIANT presentation, slides;
    VariantInit(&presentation);
    VariantInit(&slides);
    call(m_pApplication, "ActivePresentation", DISPATCH_PROPERTYGET, {}, &presentation);
    call(presentation.pdispVal, "Slides", DISPATCH_PROPERTYGET, {}, &slides);
    VariantClear(&presentation);
    return slides.pdispVal;
}

void TestAutomationObjects::invokeAnswersBadCallsWithTheirCodes_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("arguments"); // 0: none, 1: one integer, 2: one text, 3: integers 1 and 2
    QTest::addColumn<int>("expected");

    QTest::newRow("unknown name") << "Paste" << int(DISPATCH_METHOD) << 0 << int(DISP_E_UNKNOWNNAME);
    // Count exists but can only be read: the name is found, and the put itself is refused.
    QTest::newRow("put on a read-only property") << "Count" << int(DISPATCH_PROPERTYPUT) << 1
                                                 << int(DISP_E_MEMBERNOTFOUND);
    // The flags decide, not only the name: Item can be called but not read as a property.
    QTest::newRow("method called as a property") << "Item" << int(DISPATCH_PROPERTYGET) << 0
                                                 << int(DISP_E_MEMBERNOTFOUND);
    QTest::newRow("missing argument") << "Item" << int(DISPATCH_METHOD) << 0 << int(DISP_E_BADPARAMCOUNT);
    // Case 3 passes two integers, one more than Item takes.
    QTest::newRow("too many arguments") << "Item" << int(DISPATCH_METHOD) << 3 << int(DISP_E_BADPARAMCOUNT);
    // The text is "second", which is no number. A text such as "2" is accepted, as
    // coercesNumbersLikeAnAutomationServer() shows.
    QTest::newRow("text for an index") << "Item" << int(DISPATCH_METHOD) << 2 << int(DISP_E_TYPEMISMATCH);
    // Case 1 passes 9, and the deck has three slides.
    QTest::newRow("index past the end") << "Item" << int(DISPATCH_METHOD) << 1 << int(DISP_E_BADINDEX);
    QTest::newRow("property with arguments") << "Count" << int(DISPATCH_PROPERTYGET) << 1
                                             << int(DISP_E_BADPARAMCOUNT);
}

void TestAutomationObjects::invokeAnswersBadCallsWithTheirCodes()
{
    QFETCH(QString, member);
    QFETCH(int, flags);
    QFETCH(int, arguments);
    QFETCH(int, expected);

    IDispatch *slides = slidesOfActive();
    std::vector<VARIANT> values;
    if (arguments == 1)
        values = {integer(9)};
    else if (arguments == 2)
        values = {text(QStringLiteral("second"))};
    else if (arguments == 3)
        values = {integer(1), integer(2)};
    // Starts out as VT_EMPTY and has to be so after the call: a failed call must leave nothing in
    // the result that a client would have to clear.
    VARIANT result;
    VariantInit(&result);
    QCOMPARE(call(slides, member.toLatin1().constData(), WORD(flags), values, &result), HRESULT(expected));
    QCOMPARE(result.vt, VARTYPE(VT_EMPTY));
    slides->Release();
}

void TestAutomationObjects::coercesNumbersLikeAnAutomationServer()
{
    IDispatch *slides = slidesOfActive();
    VARIANT first, second;
    VariantInit(&first);
    VariantInit(&second);
    // The double 2.0 and, below, the text "2" both have to be taken as the index 2.
    QCOMPARE(call(slides, "item", DISPATCH_METHOD, {real(2.0)}, &first), S_OK); // names ignore case
    QCOMPARE(call(slides, "Item", DISPATCH_METHOD, {text(QStringLiteral("2"))}, &second), S_OK);
    QCOMPARE(first.vt, VARTYPE(VT_DISPATCH));
    QCOMPARE(second.vt, VARTYPE(VT_DISPATCH));
    VariantClear(&first);
    VariantClear(&second);

    VARIANT presentation, pageSetup, width;
    VariantInit(&presentation);
    VariantInit(&pageSetup);
    VariantInit(&width);
    call(m_pApplication, "ActivePresentation", DISPATCH_PROPERTYGET, {}, &presentation);
    call(presentation.pdispVal, "PageSetup", DISPATCH_PROPERTYGET, {}, &pageSetup);
    // The width is put as an integer but comes back as VT_R4: the property decides the type it is
    // read in, not the last put.
    QCOMPARE(call(pageSetup.pdispVal, "SlideWidth", DISPATCH_PROPERTYPUT, {integer(720)}), S_OK);
    QCOMPARE(call(pageSetup.pdispVal, "SlideWidth", DISPATCH_PROPERTYGET, {}, &width), S_OK);
    QCOMPARE(width.vt, VARTYPE(VT_R4));
    QCOMPARE(width.fltVal, 720.0f);
    // A point is 12700 EMU, so 720 pt are 720 x 12700 = 9144000 EMU.
    QCOMPARE(KHostApplication::instance().activePresentation()->slideWidthEmu(), qint64(9144000));
    VariantClear(&pageSetup);
    VariantClear(&presentation);
    slides->Release();
}

void TestAutomationObjects::newPresentationStartsWithOneSlide()
{
    VARIANT presentations, created, slides, count;
    for (VARIANT *v : {&presentations, &created, &slides, &count})
        VariantInit(v);
    call(m_pApplication, "Presentations", DISPATCH_PROPERTYGET, {}, &presentations);
    // False as Add's argument asks for a presentation without a window.
    VARIANT hidden;
    VariantInit(&hidden);
    hidden.vt = VT_BOOL;
    hidden.boolVal = VARIANT_FALSE;
    QCOMPARE(call(presentations.pdispVal, "Add", DISPATCH_METHOD, {hidden}, &created), S_OK);
    call(created.pdispVal, "Slides", DISPATCH_PROPERTYGET, {}, &slides);
    call(slides.pdispVal, "Count", DISPATCH_PROPERTYGET, {}, &count);
    QCOMPARE(count.lVal, 1);
    // A presentation made without a window does not take over from the active one.
    QCOMPARE(KHostApplication::instance().activePresentation()->name(), QStringLiteral("Deck.pptx"));
    QCOMPARE(call(created.pdispVal, "Close", DISPATCH_METHOD, {}), S_OK);
    // `slides` outlives the presentation it belongs to. The reference stays valid after Close, but
    // a call on it has to fail instead of adding a slide to a closed deck.
    QCOMPARE(call(slides.pdispVal, "Add", DISPATCH_METHOD, {integer(1), integer(12)}), E_FAIL);
    for (VARIANT *v : {&presentations, &created, &slides, &count})
        VariantClear(v);
}

void TestAutomationObjects::userPictureReadsTheFileWhenCalled()
{
    QTemporaryDir directory;
    const QString picturePath = directory.filePath(QStringLiteral("p.png"));
    QImage picture(64, 36, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(picturePath));

    IDispatch *slides = slidesOfActive();
    VARIANT slide, background, fill;
    for (VARIANT *v : {&slide, &background, &fill})
        VariantInit(v);
    call(slides, "Item", DISPATCH_METHOD, {integer(1)}, &slide);
    call(slide.pdispVal, "Background", DISPATCH_PROPERTYGET, {}, &background);
    call(background.pdispVal, "Fill", DISPATCH_PROPERTYGET, {}, &fill);
    QCOMPARE(call(fill.pdispVal, "UserPicture", DISPATCH_METHOD, {text(picturePath)}), S_OK);
    // With the file gone, the red pixel below can only come from a copy made during the
    // UserPicture call.
    QVERIFY(QFile::remove(picturePath));
    // slideAt() counts from 0 while Item counts from 1, so this is the slide fetched above.
    const QString kept = KHostApplication::instance().activePresentation()->slideAt(0).strPicturePath;
    QCOMPARE(QImage(kept).pixelColor(0, 0), QColor(Qt::red));
    // The same path again, now without a file: the call itself has to report it, not some later
    // use of the picture.
    QCOMPARE(call(fill.pdispVal, "UserPicture", DISPATCH_METHOD, {text(picturePath)}), E_FAIL);
    for (VARIANT *v : {&slide, &background, &fill})
        VariantClear(v);
    slides->Release();
}

// Follows property gets from an object; the result is a new reference, or null.
static IDispatch *walk(IDispatch *object, std::initializer_list<const char *> path)
{
    // The loop releases each object it leaves, the first one included. This extra reference makes
    // up for that, so the caller's own stays untouched.
    object->AddRef();
    for (const char *name : path) {
        VARIANT next;
        VariantInit(&next);
        const HRESULT hr = call(object, name, DISPATCH_PROPERTYGET, {}, &next);
        // Can be released before the result is looked at, because `next` holds a reference of its
        // own.
        object->Release();
        if (FAILED(hr) || next.vt != VT_DISPATCH)
            return nullptr;
        object = next.pdispVal;
    }
    return object;
}

void TestAutomationObjects::slidesKeepTheirShowStateAndNotes()
{
    const std::shared_ptr<KHostDocument> document = KHostApplication::instance().activePresentation();
    IDispatch *slides = slidesOfActive();
    VARIANT slide, value;
    VariantInit(&slide);
    VariantInit(&value);
    // Slide 2 for the client is slideAt(1) in the document. The middle slide is used so that a
    // change to either neighbour would show.
    call(slides, "Item", DISPATCH_METHOD, {integer(2)}, &slide);

    // Hidden is three-state: -1 for true, 0 for false; a boolean true hides as well.
    IDispatch *transition = walk(slide.pdispVal, {"SlideShowTransition"});
    QVERIFY(transition);
    QCOMPARE(call(transition, "Hidden", DISPATCH_PROPERTYGET, {}, &value), S_OK);
    QCOMPARE(value.vt, VARTYPE(VT_I4));
    QCOMPARE(value.lVal, 0);
    // Puts the value that stands for true here, then looks into the document and not only at what
    // the property reads back.
    QCOMPARE(call(transition, "Hidden", DISPATCH_PROPERTYPUT, {integer(-1)}), S_OK);
    QVERIFY(document->slideAt(1).bHidden);
    VARIANT visible;
    VariantInit(&visible);
    visible.vt = VT_BOOL;
    visible.boolVal = VARIANT_FALSE;
    QCOMPARE(call(transition, "Hidden", DISPATCH_PROPERTYPUT, {visible}), S_OK);
    QVERIFY(!document->slideAt(1).bHidden);
    // Neither put may touch the slides on either side.
    QVERIFY(!document->slideAt(0).bHidden && !document->slideAt(2).bHidden);

    // The notes are the text of the notes page's second placeholder; the first, the
    // slide's picture, has none.
    IDispatch *placeholders = walk(slide.pdispVal, {"NotesPage", "Shapes", "Placeholders"});
    QVERIFY(placeholders);
    QCOMPARE(call(placeholders, "Count", DISPATCH_PROPERTYGET, {}, &value), S_OK);
    QCOMPARE(value.lVal, 2);
    VARIANT picture, body;
    VariantInit(&picture);
    VariantInit(&body);
    // The index after the last one. The failed call leaves `body` empty, so it can take the second
    // placeholder below.
    QCOMPARE(call(placeholders, "Item", DISPATCH_METHOD, {integer(3)}, &body), HRESULT(DISP_E_BADINDEX));
    QCOMPARE(call(placeholders, "Item", DISPATCH_METHOD, {integer(1)}, &picture), S_OK);
    // The picture placeholder has no text frame, so the walk has to end in null.
    QVERIFY(!walk(picture.pdispVal, {"TextFrame"}));
    QCOMPARE(call(placeholders, "Item", DISPATCH_METHOD, {integer(2)}, &body), S_OK);
    IDispatch *range = walk(body.pdispVal, {"TextFrame", "TextRange"});
    QVERIFY(range);
    VARIANT notes;
    VariantInit(&notes);
    QCOMPARE(call(range, "Text", DISPATCH_PROPERTYGET, {}, &notes), S_OK);
    QCOMPARE(notes.vt, VARTYPE(VT_BSTR));
    // SysStringLen gives 0 for a null BSTR as well as for an empty one, so either counts as no
    // notes.
    QCOMPARE(SysStringLen(notes.bstrVal), 0u);
    // Cleared before each new use: a get writes over the variant, and the old string would be
    // lost.
    VariantClear(&notes);
    // Holds a paragraph end (\r), a line break (\v) and characters outside Latin-1. All have to
    // come back as they were put, with no line ending converted.
    const QString script = QStringLiteral("Welcome\r欢迎\vline two");
    QCOMPARE(call(range, "Text", DISPATCH_PROPERTYPUT, {text(script)}), S_OK);
    QCOMPARE(document->slideAt(1).strNotes, script);
    QCOMPARE(call(range, "Text", DISPATCH_PROPERTYGET, {}, &notes), S_OK);
    QCOMPARE(QString::fromUtf16(notes.bstrVal), script);
    VariantClear(&notes);

    // The transition and the text range are still held here. Once their slide is gone they have to
    // fail, and not answer for the slide that has moved into its place.
    QCOMPARE(call(slide.pdispVal, "Delete", DISPATCH_METHOD, {}), S_OK);
    QCOMPARE(call(range, "Text", DISPATCH_PROPERTYGET, {}, &notes), E_FAIL);
    QCOMPARE(call(transition, "Hidden", DISPATCH_PROPERTYGET, {}, &value), E_FAIL);
    // These came from walk() as bare references, so each is released by hand; the variants below
    // are cleared instead.
    for (IDispatch *object : {transition, placeholders, range})
        object->Release();
    for (VARIANT *v : {&slide, &picture, &body})
        VariantClear(v);
    slides->Release();
}

// Three of the names belong to the presentation and are looked up there. The others hang on slide
// 1, and "area" also adds a link area to it. Returns a new reference for the caller to release.
IDispatch *TestAutomationObjects::showObject(const QString &name)
{
    VARIANT presentation;
    VariantInit(&presentation);
    call(m_pApplication, "ActivePresentation", DISPATCH_PROPERTYGET, {}, &presentation);
    IDispatch *object = nullptr;
    if (name == QLatin1String("settings"))
        object = walk(presentation.pdispVal, {"SlideShowSettings"});
    else if (name == QLatin1String("sections"))
        object = walk(presentation.pdispVal, {"SectionProperties"});
    else if (name == QLatin1String("properties"))
        object = walk(presentation.pdispVal, {"DocumentProperties"});
    VariantClear(&presentation);
    // Still null for the names that belong to the slide, which are handled below.
    if (object)
        return object;
    IDispatch *slides = slidesOfActive();
    VARIANT slide;
    VariantInit(&slide);
    call(slides, "Item", DISPATCH_METHOD, {integer(1)}, &slide);
    slides->Release();
    // "links" and "area" both lead to LinkAreas; only "area" goes on to add to it.
    object = walk(slide.pdispVal, {name == QLatin1String("transition") ? "SlideShowTransition" : "LinkAreas"});
    VariantClear(&slide);
    if (name != QLatin1String("area"))
        return object;
    VARIANT area;
    VariantInit(&area);
    // Left, top, width and height in points. The height is chosen to test the rounding: 0.00007874
    // x 12700 is 0.999998, which has to become 1 EMU and would be 0 if it were cut off.
    call(object, "Add", DISPATCH_METHOD, {real(72), real(36.5), real(144), real(0.00007874)}, &area);
    object->Release();
    // The variant is not cleared: its reference is the one the caller gets.
    return area.pdispVal;
}

void TestAutomationObjects::showMembersTakeWhatADeckCanHold_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("expected"); // the put's code; a value put is read back

    QTest::newRow("an entry effect") << "transition" << "EntryEffect" << QVariant(5) << int(S_OK);
    QTest::newRow("no entry effect") << "transition" << "EntryEffect" << QVariant(0) << int(S_OK);
    QTest::newRow("an effect the deck cannot hold") << "transition" << "EntryEffect" << QVariant(100000)
                                                    << int(E_INVALIDARG);
    QTest::newRow("a duration in seconds") << "transition" << "Duration" << QVariant(1.25) << int(S_OK);
    QTest::newRow("a negative duration") << "transition" << "Duration" << QVariant(-1.0) << int(E_INVALIDARG);
    QTest::newRow("advancing after a time") << "transition" << "AdvanceTime" << QVariant(7.0) << int(S_OK);
    QTest::newRow("not advancing on a click") << "transition" << "AdvanceOnClick" << QVariant(0) << int(S_OK);
    QTest::newRow("advancing on time") << "transition" << "AdvanceOnTime" << QVariant(-1) << int(S_OK);
    QTest::newRow("a kiosk") << "settings" << "ShowType" << QVariant(3) << int(S_OK);
    QTest::newRow("a show type there is not") << "settings" << "ShowType" << QVariant(4) << int(E_INVALIDARG);
    QTest::newRow("looping") << "settings" << "LoopUntilStopped" << QVariant(-1) << int(S_OK);
    QTest::newRow("by hand") << "settings" << "AdvanceMode" << QVariant(1) << int(S_OK);
    QTest::newRow("an advance mode there is not") << "settings" << "AdvanceMode" << QVariant(3) << int(E_INVALIDARG);
    QTest::newRow("a title") << "properties" << "Title" << QVariant(QStringLiteral("季度 <review>")) << int(S_OK);
    QTest::newRow("a language") << "properties" << "Language" << QVariant(QStringLiteral("zh-CN")) << int(S_OK);
    QTest::newRow("a web address") << "area" << "Address" << QVariant(QStringLiteral("https://example.org/x?y"))
                                   << int(S_OK);
    QTest::newRow("a mail address") << "area" << "Address" << QVariant(QStringLiteral("mailto:a@example.org"))
                                    << int(S_OK);
    QTest::newRow("a file") << "area" << "Address" << QVariant(QStringLiteral("file:///etc/passwd"))
                            << int(E_INVALIDARG);
    QTest::newRow("a program") << "area" << "Address" << QVariant(QStringLiteral("C:\\Windows\\calc.exe"))
                               << int(E_INVALIDARG);
    const auto address = [](const char *text) { return QVariant(QString::fromUtf8(text)); };
    QTest::newRow("a web address in capitals") << "area" << "Address" << address("HTTPS://example.org/") << int(S_OK);
    QTest::newRow("a mail address in mixed letters") << "area" << "Address" << address("MailTo:a@example.org")
                                                     << int(S_OK);
    QTest::newRow("a file in capitals") << "area" << "Address" << address("FILE:///etc/passwd") << int(E_INVALIDARG);
    QTest::newRow("a script in mixed letters") << "area" << "Address" << address("JavaScript:alert(1)")
                                               << int(E_INVALIDARG);
    QTest::newRow("a mail that attaches a file")
        << "area" << "Address" << address("mailto:a@example.org?attach=/etc/passwd") << int(E_INVALIDARG);
    QTest::newRow("a web address with a password")
        << "area" << "Address" << address("http://user:secret@example.org/") << int(E_INVALIDARG);
    QTest::newRow("a web address with a line break")
        << "area" << "Address" << address("http://example.org/%0d%0aX:y") << int(E_INVALIDARG);
    QTest::newRow("a jump") << "area" << "Action" << QVariant(2) << int(S_OK);
    QTest::newRow("an action there is not") << "area" << "Action" << QVariant(8) << int(E_INVALIDARG);
    QTest::newRow("a slide to jump to") << "area" << "SlideNumber" << QVariant(3) << int(S_OK);
}

void TestAutomationObjects::showMembersTakeWhatADeckCanHold()
{
    QFETCH(QString, object);
    QFETCH(QString, member);
    QFETCH(QVariant, value);
    QFETCH(int, expected);
    IDispatch *target = showObject(object);
    QVERIFY(target);
    const QByteArray name = member.toLatin1();
    // The type of the value in the row picks the type of the argument: 1.25 is sent as VT_R8, 5 as
    // VT_I4. Writing 7 instead of 7.0 in a row would therefore test something else.
    VARIANT argument = value.type() == QVariant::String ? text(value.toString())
                       : value.type() == QVariant::Double ? real(value.toDouble())
                                                           : integer(value.toInt());
    QCOMPARE(call(target, name.constData(), DISPATCH_PROPERTYPUT, {argument}), HRESULT(expected));
    // For a refused value only the code is checked, as there is nothing to read back.
    if (expected == S_OK) {
        VARIANT read;
        VariantInit(&read);
        QCOMPARE(call(target, name.constData(), DISPATCH_PROPERTYGET, {}, &read), S_OK);
        // The property chooses the type it answers with. Anything that is neither a text nor a
        // double is compared as an integer.
        if (read.vt == VT_BSTR)
            QCOMPARE(QString::fromUtf16(read.bstrVal), value.toString());
        else if (read.vt == VT_R8)
            QCOMPARE(read.dblVal, value.toDouble());
        else
            QCOMPARE(int(read.lVal), value.toInt());
        VariantClear(&read);
    }
    if (object == QLatin1String("area")) {
        // Points to EMU and back, to the EMU: 72 pt is 914400 EMU, 0.00007874 pt one EMU.
        const KPptxLink &link = KHostApplication::instance().activePresentation()->slideAt(0).links.first();
        QCOMPARE(link.nX, qint64(914400));
        QCOMPARE(link.nY, qint64(463550));
        QCOMPARE(link.nHeight, qint64(1));
    }
    target->Release();
}

void TestAutomationObjects::sectionsFollowTheSlides()
{
    const std::shared_ptr<KHostDocument> document = KHostApplication::instance().activePresentation();
    IDispatch *sections = showObject(QStringLiteral("sections"));
    QVERIFY(sections);
    // Three slides: a section from slide 2 leaves the first one in an unnamed section.
    QCOMPARE(call(sections, "AddBeforeSlide", DISPATCH_METHOD, {integer(2), text(QStringLiteral("Body"))}), S_OK);
    // Splits the section made before: "Body" keeps slide 2, and "End" gets slide 3.
    QCOMPARE(call(sections, "AddBeforeSlide", DISPATCH_METHOD, {integer(3), text(QStringLiteral("End"))}), S_OK);
    // The index is a place among the sections, not a slide. The empty section goes in second and
    // moves "Body" to 3 and "End" to 4.
    QCOMPARE(call(sections, "AddSection", DISPATCH_METHOD, {integer(2), text(QStringLiteral("Empty"))}), S_OK);
    // There are three slides, so no slide 4 to begin a section at.
    QCOMPARE(call(sections, "AddBeforeSlide", DISPATCH_METHOD, {integer(4), text(QStringLiteral("Past"))}),
             HRESULT(DISP_E_BADINDEX));
    // With four sections, 5 would be the place right after the last, and 6 lies beyond that.
    QCOMPARE(call(sections, "AddSection", DISPATCH_METHOD, {integer(6), text(QStringLiteral("Past"))}),
             HRESULT(DISP_E_BADINDEX));
    // The counts 1 + 0 + 1 + 1 add up to the three slides, and the two refused calls have left no
    // trace.
    QCOMPARE(document->presentationState().sections,
             (QVector<KPptxSection>{{QString(), 1}, {QStringLiteral("Empty"), 0}, {QStringLiteral("Body"), 1},
                                    {QStringLiteral("End"), 1}}));
    VARIANT value;
    VariantInit(&value);
    // Name takes the section's index, so it is called as a method and not read as a property.
    QCOMPARE(call(sections, "Name", DISPATCH_METHOD, {integer(3)}, &value), S_OK);
    QCOMPARE(QString::fromUtf16(value.bstrVal), QStringLiteral("Body"));
    VariantClear(&value);
    QCOMPARE(call(sections, "SlidesCount", DISPATCH_METHOD, {integer(4)}, &value), S_OK);
    QCOMPARE(value.lVal, 1);
    // A slide added joins the section before it; a slide removed leaves its own.
    IDispatch *slides = slidesOfActive();
    VARIANT slide;
    VariantInit(&slide);
    // The new slide 3 comes after slide 2, the only one in "Body", and brings that section to two.
    // The old slide 3 becomes slide 4 and stays in "End".
    QCOMPARE(call(slides, "Add", DISPATCH_METHOD, {integer(3), integer(12)}, &slide), S_OK);
    VariantClear(&slide);
    QCOMPARE(call(slides, "Item", DISPATCH_METHOD, {integer(1)}, &slide), S_OK);
    // Takes away the only slide of the unnamed section, which stays in the list with a count of 0.
    QCOMPARE(call(slide.pdispVal, "Delete", DISPATCH_METHOD, {}), S_OK);
    VariantClear(&slide);
    // One slide added and one removed: 0 + 0 + 2 + 1 is three again.
    QCOMPARE(document->presentationState().sections,
             (QVector<KPptxSection>{{QString(), 0}, {QStringLiteral("Empty"), 0}, {QStringLiteral("Body"), 2},
                                    {QStringLiteral("End"), 1}}));
    slides->Release();
    sections->Release();
}

QTEST_MAIN(TestAutomationObjects)
#include "tst_automationobjects.moc"
