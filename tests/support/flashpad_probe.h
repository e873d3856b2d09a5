// The updater's generated window members opened to the tests, for the bare
// generated frame and for the whole window alike.
#pragma once

#include "code.h"

#include <utility>

// Derives from the frame type under test and makes its generated protected members public, so
// tests can reach controls and menus by name on the bare generated frame and the full window
// alike. Each using-declaration names MainFrame, so Frame must derive from it.
template <class Frame>
class MainFrameMembers : public Frame {
public:
    // Forwards any constructor arguments unchanged, so the probe is built exactly as the frame it
    // wraps.
    template <class... Args>
    explicit MainFrameMembers(Args&&... args) : Frame(std::forward<Args>(args)...) {}

    using MainFrame::m_buttonConnect;
    using MainFrame::m_buttonQuit;
    using MainFrame::m_buttonUpdate;
    using MainFrame::m_checkBoxSaveConfig;
    using MainFrame::m_gaugeProgress;
    using MainFrame::m_menuConfig;
    using MainFrame::m_menuFile;
    using MainFrame::m_menuHelp;
    using MainFrame::m_menuItemLoad;
    using MainFrame::m_menubar;
    using MainFrame::m_panelLogo;
    using MainFrame::m_panelMain;
    using MainFrame::m_sizerInfo;
    using MainFrame::m_staticTextActualVersion;
    using MainFrame::m_staticTextType;
    using MainFrame::m_staticTextUpdateVersion;
    using MainFrame::m_textCtrlActualVersion;
    using MainFrame::m_textCtrlFileName;
    using MainFrame::m_textCtrlProgress;
    using MainFrame::m_textCtrlSerialNumber;
    using MainFrame::m_textCtrlType;
    using MainFrame::m_textCtrlUpdateVersion;
};
