// Layout of the updater's main window: menus, one panel, every control and the
// sizers. The constructor builds everything and connects the menu items and
// buttons to virtual handlers that only skip the event; the window logic
// derives from this class and overrides them.
#pragma once

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class MainFrame : public wxFrame
{
	private:

	protected:
		wxMenuBar* m_menubar;
		wxMenu* m_menuFile;
		wxMenu* m_menuConfig;
		wxMenu* m_menuHelp;
		wxPanel* m_panelMain;
		wxButton* m_buttonConnect;
		wxButton* m_buttonUpdate;
		wxButton* m_buttonQuit;
		wxCheckBox* m_checkBoxSaveConfig;
		wxFlexGridSizer* m_sizerInfo;
		wxTextCtrl* m_textCtrlSerialNumber;
		wxTextCtrl* m_textCtrlProgress;
		wxStaticText* m_staticTextType;
		wxTextCtrl* m_textCtrlType;
		wxStaticText* m_staticTextUpdateVersion;
		wxTextCtrl* m_textCtrlUpdateVersion;
		wxStaticText* m_staticTextActualVersion;
		wxTextCtrl* m_textCtrlActualVersion;
		wxPanel* m_panelLogo;
		wxTextCtrl* m_textCtrlFileName;
		wxGauge* m_gaugeProgress;
		wxMenuItem* m_menuItemLoad;

		// Virtual event handlers, override them in the derived class
		virtual void OnMenuLoadClicked( wxCommandEvent& event ) { event.Skip(); }
		virtual void OnMenuExitClicked( wxCommandEvent& event ) { event.Skip(); }
		virtual void OnMenuConnection( wxCommandEvent& event ) { event.Skip(); }
		virtual void OnMenuAbout( wxCommandEvent& event ) { event.Skip(); }
		virtual void OnMenuSpecialInfo( wxCommandEvent& event ) { event.Skip(); }
		virtual void OnButtonConnectClicked( wxCommandEvent& event ) { event.Skip(); }
		virtual void OnButtonUpdateClicked( wxCommandEvent& event ) { event.Skip(); }
		virtual void OnButtonExitClicked( wxCommandEvent& event ) { event.Skip(); }

	public:
		MainFrame( wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize( -1,-1 ), long style = wxDEFAULT_FRAME_STYLE|wxTAB_TRAVERSAL );
		~MainFrame();
};
