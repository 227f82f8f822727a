// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <utility>

// One counted reference on a host object, released when its owner goes or takes another.
// T is IUnknown or an interface derived from it.
template<typename T>
class KComPtr
{
public:
    KComPtr() = default;
    // Takes over a reference the caller was handed, such as a host call's result.
    explicit KComPtr(T *adopted) noexcept
        : m_pObject(adopted)
    {
    }
    ~KComPtr() { reset(); }

    // The reference moves with the owner; the one left behind is null.
    KComPtr(KComPtr &&other) noexcept
        : m_pObject(std::exchange(other.m_pObject, nullptr))
    {
    }
    KComPtr &operator=(KComPtr &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_pObject = std::exchange(other.m_pObject, nullptr);
        }
        return *this;
    }

    // A reference of its own on an object that someone else holds, such as a VARIANT.
    static KComPtr shared(T *borrowed)
    {
        if (borrowed)
            borrowed->AddRef();
        return KComPtr(borrowed);
    }

    T *get() const { return m_pObject; }
    T *operator->() const { return m_pObject; }
    explicit operator bool() const { return m_pObject != nullptr; }

    void reset()
    {
        if (T *previous = std::exchange(m_pObject, nullptr))
            previous->Release();
    }
    // Where a host call writes a reference for this owner to take over; the one held
    // before is released first.
    T **receive()
    {
        reset();
        return &m_pObject;
    }

private:
    Q_DISABLE_COPY(KComPtr) // owns a reference

    T *m_pObject = nullptr;
};
