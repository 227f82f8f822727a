// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The slice of OLE Automation that the plug-in and the host speak. On Windows the
// system provides it; elsewhere this header and oleautomation_unix.cpp do, with the
// same names, layouts and codes, so plug-in code compiles unchanged on both.

#ifdef _WIN32
#include <windows.h>
#include <oleauto.h>
#else

#include <cstdint>

// Declares the types, codes, interfaces and functions through which plug-in and host exchange
// automation calls where the system has none. A caller asks an object for IDispatch through
// QueryInterface, turns names into DISPIDs and passes them to Invoke with arguments held in
// VARIANTs. Failures travel back as HRESULTs, and texts as length-prefixed BSTRs. The integer
// types have fixed widths because `long` is 64 bits on 64-bit Unix, which would change every
// layout built from them.
typedef int32_t HRESULT;
typedef int32_t SCODE;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef uint8_t BYTE;
typedef char CHAR;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t INT;
typedef uint32_t UINT;
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;
typedef int32_t DISPID;
typedef uint32_t LCID;
typedef uint16_t VARTYPE;
typedef int16_t VARIANT_BOOL;
typedef double DATE;
// wchar_t is 32 bits here; automation text is UTF-16 everywhere.
typedef char16_t OLECHAR;
typedef OLECHAR *LPOLESTR;
typedef const OLECHAR *LPCOLESTR;
// Points at the first character; the byte length is stored in the four bytes before it.
typedef OLECHAR *BSTR;

// Only the sign bit decides, so S_FALSE (1) counts as success; comparing with S_OK would reject
// it.
#define SUCCEEDED(hr) (static_cast<HRESULT>(hr) >= 0)
#define FAILED(hr) (static_cast<HRESULT>(hr) < 0)

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
// The literal is unsigned because 0x80004001 does not fit a positive int32_t; the cast makes it
// negative, which is what FAILED tests.
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
// Codes of the form 0x8007xxxx wrap a Win32 error in their low 16 bits: here 5, access denied.
constexpr HRESULT E_ACCESSDENIED = static_cast<HRESULT>(0x80070005u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
// A system error carried as an HRESULT: a file of that name exists already.
constexpr HRESULT E_FILE_EXISTS = static_cast<HRESULT>(0x80070050u);
constexpr HRESULT DISP_E_UNKNOWNINTERFACE = static_cast<HRESULT>(0x80020001u);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003u);
constexpr HRESULT DISP_E_PARAMNOTFOUND = static_cast<HRESULT>(0x80020004u);
constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u);
constexpr HRESULT DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006u);
constexpr HRESULT DISP_E_NONAMEDARGS = static_cast<HRESULT>(0x80020007u);
constexpr HRESULT DISP_E_BADVARTYPE = static_cast<HRESULT>(0x80020008u);
constexpr HRESULT DISP_E_EXCEPTION = static_cast<HRESULT>(0x80020009u);
constexpr HRESULT DISP_E_OVERFLOW = static_cast<HRESULT>(0x8002000Au);
constexpr HRESULT DISP_E_BADINDEX = static_cast<HRESULT>(0x8002000Bu);
constexpr HRESULT DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000Eu);
constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = static_cast<HRESULT>(0x8002000Fu);

constexpr LCID LOCALE_USER_DEFAULT = 0x0400;

// These are bits, not a sequence: a caller may join them, as in DISPATCH_METHOD |
// DISPATCH_PROPERTYGET = 3, so an Invoke tests them with & rather than ==.
constexpr WORD DISPATCH_METHOD = 1;
constexpr WORD DISPATCH_PROPERTYGET = 2;
constexpr WORD DISPATCH_PROPERTYPUT = 4;
constexpr WORD DISPATCH_PROPERTYPUTREF = 8;

constexpr DISPID DISPID_UNKNOWN = -1;
constexpr DISPID DISPID_VALUE = 0;
// In a property put, the new value is passed as a named argument under this id.
constexpr DISPID DISPID_PROPERTYPUT = -3;

// All 16 bits are set, so this is -1 and not C++'s 1. Test a VARIANT_BOOL against VARIANT_FALSE,
// as comparing it with `true` fails for VARIANT_TRUE.
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// The low 12 bits name the type and the high ones modify it: VT_BYREF | VT_I4 is 0x4003, a pointer
// to a LONG. The values are part of the binary contract and can't be renumbered.
enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
    VT_TYPEMASK = 0x0FFF,
};

// The members fill 4 + 2 + 2 + 8 = 16 bytes without padding.
struct GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};
typedef GUID IID;
typedef const IID &REFIID;
typedef const GUID &REFGUID;

inline bool IsEqualGUID(REFGUID a, REFGUID b)
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
        return false;
    for (int i = 0; i < 8; ++i) {
        if (a.Data4[i] != b.Data4[i])
            return false;
    }
    return true;
}
inline bool IsEqualIID(REFIID a, REFIID b) { return IsEqualGUID(a, b); }
inline bool operator==(REFGUID a, REFGUID b) { return IsEqualGUID(a, b); }
inline bool operator!=(REFGUID a, REFGUID b) { return !IsEqualGUID(a, b); }

extern "C" const IID IID_NULL;
extern "C" const IID IID_IUnknown;
extern "C" const IID IID_IDispatch;

// The order of the methods is the order of the table that callers on the other side use, so none
// may be moved or inserted. QueryInterface gives its result with a reference that the caller must
// release.
struct IUnknown {
    virtual HRESULT QueryInterface(REFIID riid, void **ppvObject) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    // Not virtual, since a virtual destructor would add entries to the method table; protected, so
    // that nobody deletes an object through its interface instead of calling Release.
    ~IUnknown() = default;
};

struct ITypeInfo;
// Left incomplete: a VARIANT can carry the pointer, but nothing here can look inside an array.
struct SAFEARRAY;
struct tagVARIANT;
typedef tagVARIANT VARIANT;
typedef tagVARIANT VARIANTARG;

// What a failed Invoke tells of its failure when it returns DISP_E_EXCEPTION: the
// caller frees the texts with SysFreeString.
struct EXCEPINFO {
    WORD wCode;
    WORD wReserved;
    BSTR bstrSource;
    BSTR bstrDescription;
    BSTR bstrHelpFile;
    DWORD dwHelpContext;
    void *pvReserved;
    // When set, the caller runs this before reading the texts, which the callee may have left for
    // it to fill in.
    HRESULT (*pfnDeferredFillIn)(EXCEPINFO *);
    SCODE scode;
};

// Arguments lie in reverse order: for f(a, b), rgvarg[0] is b. Named ones come first in rgvarg,
// and cArgs counts them too.
struct DISPPARAMS {
    VARIANTARG *rgvarg;
    DISPID *rgdispidNamedArgs;
    UINT cArgs;
    UINT cNamedArgs;
};

// Its methods follow IUnknown's three in the table, which puts Invoke at index 6 counted from 0.
struct IDispatch : IUnknown {
    virtual HRESULT GetTypeInfoCount(UINT *pctinfo) = 0;
    virtual HRESULT GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo **ppTInfo) = 0;
    virtual HRESULT GetIDsOfNames(REFIID riid, LPOLESTR *rgszNames, UINT cNames, LCID lcid,
                                  DISPID *rgDispId) = 0;
    virtual HRESULT Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
                           DISPPARAMS *pDispParams, VARIANT *pVarResult, EXCEPINFO *pExcepInfo,
                           UINT *puArgErr) = 0;

protected:
    ~IDispatch() = default;
};

// `vt` alone tells which union member is valid. The four 16-bit words put the union at offset 8,
// and the whole takes 16 bytes. Without VT_BYREF the variant owns its BSTR or its object
// reference; with it, the pointer is borrowed.
struct tagVARIANT {
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LONGLONG llVal;
        LONG lVal;
        BYTE bVal;
        SHORT iVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        DATE date;
        BSTR bstrVal;
        IUnknown *punkVal;
        IDispatch *pdispVal;
        SAFEARRAY *parray;
        CHAR cVal;
        USHORT uiVal;
        ULONG ulVal;
        ULONGLONG ullVal;
        INT intVal;
        UINT uintVal;
        LONG *plVal;
        SHORT *piVal;
        float *pfltVal;
        double *pdblVal;
        VARIANT_BOOL *pboolVal;
        BSTR *pbstrVal;
        IUnknown **ppunkVal;
        IDispatch **ppdispVal;
        VARIANT *pvarVal;
        void *byref;
    };
};

// What a failed call of a host function tells of its failure, kept per thread by
// SetErrorInfo until GetErrorInfo hands it to the caller. Texts are the caller's to free.
struct IErrorInfo : IUnknown {
    virtual HRESULT GetGUID(GUID *guid) = 0;
    virtual HRESULT GetSource(BSTR *source) = 0;
    virtual HRESULT GetDescription(BSTR *description) = 0;
    virtual HRESULT GetHelpFile(BSTR *helpFile) = 0;
    virtual HRESULT GetHelpContext(DWORD *helpContext) = 0;

protected:
    ~IErrorInfo() = default;
};

extern "C" {
// Replaces the thread's error object (null clears it); the thread holds a reference.
HRESULT SetErrorInfo(ULONG reserved, IErrorInfo *info);
// Hands the thread's error object to the caller, who releases it, and clears it:
// S_FALSE and null when there is none.
HRESULT GetErrorInfo(ULONG reserved, IErrorInfo **info);

BSTR SysAllocString(const OLECHAR *text);
BSTR SysAllocStringLen(const OLECHAR *text, UINT length);
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);

void VariantInit(VARIANTARG *variant);
HRESULT VariantClear(VARIANTARG *variant);
HRESULT VariantCopy(VARIANTARG *destination, const VARIANTARG *source);
// `destination` must be initialised beforehand, because its old value is released.
HRESULT VariantChangeType(VARIANTARG *destination, const VARIANTARG *source, USHORT flags,
                          VARTYPE type);
}

#endif
