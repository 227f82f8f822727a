// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <com/sun/star/frame/XTerminateListener.hpp>
#include <com/sun/star/util/XCloseListener.hpp>
#include <cppuhelper/implbase2.hxx>

#include <functional>

// Refuses to let LibreOffice quit, or a document or its window close, while `isBusy`
// says so: the plug-in's dialog draws the document and builds on it, and ending the
// process under it would lose the export and leave its temporary files behind.
class KQuitVeto : public cppu::WeakImplHelper2<css::frame::XTerminateListener, css::util::XCloseListener>
{
public:
    explicit KQuitVeto(std::function<bool()> isBusy);

    void SAL_CALL queryTermination(const css::lang::EventObject &event) override;
    void SAL_CALL notifyTermination(const css::lang::EventObject &event) override;
    void SAL_CALL queryClosing(const css::lang::EventObject &event, sal_Bool getsOwnership) override;
    void SAL_CALL notifyClosing(const css::lang::EventObject &event) override;
    void SAL_CALL disposing(const css::lang::EventObject &event) override;

private:
    std::function<bool()> m_isBusy;
};
