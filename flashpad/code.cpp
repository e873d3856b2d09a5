/*
 * Builds the main window in one constructor and undoes its event links in the destructor. The menu
 * bar has File, Config and Help menus; below it a panel holds three rows, stacked in the order
 * they are added to fgSizerPanel: the button row, the information area (serial number and progress
 * log on the left, version fields and logo on the right), and the file row with the progress
 * gauge. Menu items and buttons are linked to MainFrame handlers at the end of construction. The
 * destructor unlinks each of them with the same identifier, event type and handler.
 */
#include "code.h"

#include <wx/font.h>
#include <wx/statbox.h>

MainFrame::MainFrame( wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size, long style ) : wxFrame( parent, id, title, pos, size, style )
{
	// The window can shrink no smaller than 425 by 305 pixels and has no upper size limit.
	this->SetSizeHints( wxSize( 425,305 ), wxDefaultSize );

	m_menubar = new wxMenuBar( 0 );
	m_menuFile = new wxMenu();
	// "Load" is the only menu item kept in a member, and it starts disabled.
	m_menuItemLoad = new wxMenuItem( m_menuFile, wxID_ANY, wxString( wxT("&Load") ) + wxT('\t') + wxT("CTRL+L"), wxEmptyString, wxITEM_NORMAL );
	m_menuFile->Append( m_menuItemLoad );
	m_menuItemLoad->Enable( false );

	// Only a local pointer is kept, so the destructor finds this item again at position 1 of the
	// File menu. Adding an item above it would make the destructor unlink the wrong identifier.
	wxMenuItem* menuItemExit;
	menuItemExit = new wxMenuItem( m_menuFile, wxID_ANY, wxString( wxT("E&xit") ) + wxT('\t') + wxT("Ctrl+Q"), wxEmptyString, wxITEM_NORMAL );
	m_menuFile->Append( menuItemExit );

	m_menubar->Append( m_menuFile, wxT("&File") );

	m_menuConfig = new wxMenu();
	// The destructor finds this item at position 0 of the Config menu, and the two Help items at
	// positions 0 and 1, so the order of these menus must not change.
	wxMenuItem* menuItemConnection;
	menuItemConnection = new wxMenuItem( m_menuConfig, wxID_ANY, wxString( wxT("Connection") ), wxEmptyString, wxITEM_NORMAL );
	m_menuConfig->Append( menuItemConnection );

	m_menubar->Append( m_menuConfig, wxT("C&onfig") );

	m_menuHelp = new wxMenu();
	wxMenuItem* menuItemAbout;
	menuItemAbout = new wxMenuItem( m_menuHelp, wxID_ANY, wxString( wxT("&About") ), wxEmptyString, wxITEM_NORMAL );
	m_menuHelp->Append( menuItemAbout );

	wxMenuItem* menuItemSpecialInfo;
	menuItemSpecialInfo = new wxMenuItem( m_menuHelp, wxID_ANY, wxString( wxT("SpecialInfo") ), wxEmptyString, wxITEM_NORMAL );
	m_menuHelp->Append( menuItemSpecialInfo );

	m_menubar->Append( m_menuHelp, wxT("&Help") );

	this->SetMenuBar( m_menubar );

	wxFlexGridSizer* fgSizerFrame;
	// A one-cell grid that holds the main panel with a 5 pixel border around it.
	fgSizerFrame = new wxFlexGridSizer( 1, 1, 0, 0 );
	fgSizerFrame->SetFlexibleDirection( wxBOTH );
	fgSizerFrame->SetNonFlexibleGrowMode( wxFLEX_GROWMODE_SPECIFIED );

	m_panelMain = new wxPanel( this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL );
	wxFlexGridSizer* fgSizerPanel;
	// Three rows, one column: controls, information area and file row, placed in the order they
	// are added below.
	fgSizerPanel = new wxFlexGridSizer( 3, 1, 0, 0 );
	fgSizerPanel->SetFlexibleDirection( wxBOTH );
	fgSizerPanel->SetNonFlexibleGrowMode( wxFLEX_GROWMODE_SPECIFIED );

	// Control row
	wxFlexGridSizer* fgSizerControls;
	// Five columns, of which only the first four are filled. Columns 1 to 3 (Update, Quit and the
	// check box) share any extra width, while the Connect column keeps its own width.
	fgSizerControls = new wxFlexGridSizer( 1, 5, 0, 0 );
	fgSizerControls->AddGrowableCol( 1 );
	fgSizerControls->AddGrowableCol( 2 );
	fgSizerControls->AddGrowableCol( 3 );
	fgSizerControls->SetFlexibleDirection( wxBOTH );
	fgSizerControls->SetNonFlexibleGrowMode( wxFLEX_GROWMODE_SPECIFIED );

	m_buttonConnect = new wxButton( m_panelMain, wxID_ANY, wxT("Connect"), wxDefaultPosition, wxSize( 90,-1 ), 0 );
	// The text contains a non-ASCII letter, so it is decoded from UTF-8 and shows the same
	// whatever narrow encoding the build uses.
	m_buttonConnect->SetToolTip( wxString::FromUTF8( "Anclicken und dann Spannung an den Regler anschließen - click and connect device with battery" ) );

	fgSizerControls->Add( m_buttonConnect, 0, wxALL, 5 );

	m_buttonUpdate = new wxButton( m_panelMain, wxID_ANY, wxT("Update"), wxDefaultPosition, wxSize( 90,-1 ), 0 );
	m_buttonUpdate->SetToolTip( wxT("Start Update") );

	fgSizerControls->Add( m_buttonUpdate, 0, wxALL, 5 );

	m_buttonQuit = new wxButton( m_panelMain, wxID_ANY, wxT("Quit"), wxDefaultPosition, wxSize( 90,-1 ), 0 );
	m_buttonQuit->SetToolTip( wxT("beendet das Programm  - leave the tool") );

	fgSizerControls->Add( m_buttonQuit, 0, wxALL, 5 );

	m_checkBoxSaveConfig = new wxCheckBox( m_panelMain, wxID_ANY, wxT("Save config(vkp)"), wxDefaultPosition, wxDefaultSize, 0 );
	// The parameters are set to be saved by default.
	m_checkBoxSaveConfig->SetValue( true );
	m_checkBoxSaveConfig->SetToolTip( wxT("Save the parameters of the device to restore it after update") );

	fgSizerControls->Add( m_checkBoxSaveConfig, 0, wxALL, 5 );


	// Added with no flags: the row keeps its minimum size and does not stretch across the panel.
	fgSizerPanel->Add( fgSizerControls, 0, 0, 0 );

	// Information area
	wxFlexGridSizer* fgSizerInfoArea;
	fgSizerInfoArea = new wxFlexGridSizer( 1, 3, 0, 0 );
	fgSizerInfoArea->SetFlexibleDirection( wxBOTH );
	fgSizerInfoArea->SetNonFlexibleGrowMode( wxFLEX_GROWMODE_SPECIFIED );

	// The only inner sizer kept in a member, so it stays reachable after construction. It has
	// three columns, but only the left and right groups are added.
	m_sizerInfo = new wxFlexGridSizer( 1, 3, 0, 0 );
	m_sizerInfo->SetFlexibleDirection( wxBOTH );
	m_sizerInfo->SetNonFlexibleGrowMode( wxFLEX_GROWMODE_SPECIFIED );

	wxFlexGridSizer* fgSizerLeft;
	fgSizerLeft = new wxFlexGridSizer( 2, 1, 0, 0 );
	fgSizerLeft->SetFlexibleDirection( wxBOTH );
	fgSizerLeft->SetNonFlexibleGrowMode( wxFLEX_GROWMODE_SPECIFIED );
	// Keeps the left column at least 100 pixels wide even when its contents are narrower.
	fgSizerLeft->SetMinSize( wxSize( 100,-1 ) );

	wxStaticBoxSizer* sbSizerSerialNumber;
	sbSizerSerialNumber = new wxStaticBoxSizer( new wxStaticBox( m_panelMain, wxID_ANY, wxT("Serial-Number") ), wxVERTICAL );

	wxFlexGridSizer* fgSizerSerialNumber;
	fgSizerSerialNumber = new wxFlexGridSizer( 2, 2, 0, 0 );
	fgSizerSerialNumber->SetFlexibleDirection( wxBOTH );
	fgSizerSerialNumber->SetNonFlexibleGrowMode( wxFLEX_GROWMODE_SPECIFIED );

	m_textCtrlSerialNumber = new wxTextCtrl( m_panelMain, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize( 180,-1 ), 0 );
	// Builds an explicit normal-weight, non-italic font at the system default point size and sets
	// it on the field.
	m_textCtrlSerialNumber->SetFont( wxFont( wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString ) );

	fgSizerSerialNumber->Add( m_textCtrlSerialNumber, 0, wxALL, 5 );


	sbSizerSerialNumber->Add( fgSizerSerialNumber, 1, wxEXPAND, 5 );


	fgSizerLeft->Add( sbSizerSerialNumber, 1, wxEXPAND, 5 );

	wxStaticBoxSizer* sbSizerProgress;
	sbSizerProgress = new wxStaticBoxSizer( new wxStaticBox( m_panelMain, wxID_ANY, wxT("Progress-Info") ), wxVERTICAL );

	// The log is multi-line and sized 180 by 115. It is added with proportion 0 and without
	// wxEXPAND, so it keeps that size when the box grows.
	m_textCtrlProgress = new wxTextCtrl( m_panelMain, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize( 180,115 ), wxTE_MULTILINE );
	sbSizerProgress->Add( m_textCtrlProgress, 0, wxALL, 5 );


	// Unlike the serial-number box above it, this box is added without wxEXPAND.
	fgSizerLeft->Add( sbSizerProgress, 1, 0, 5 );


	m_sizerInfo->Add( fgSizerLeft, 1, wxEXPAND, 5 );

	wxFlexGridSizer* fgSizerRight;
	fgSizerRight = new wxFlexGridSizer( 1, 3, 0, 0 );
	fgSizerRight->SetFlexibleDirection( wxBOTH );
	fgSizerRight->SetNonFlexibleGrowMode( wxFLEX_GROWMODE_SPECIFIED );
	fgSizerRight->SetMinSize( wxSize( 100,-1 ) );

	wxStaticBoxSizer* sbSizerVersionInfo;
	sbSizerVersionInfo = new wxStaticBoxSizer( new wxStaticBox( m_panelMain, wxID_ANY, wxT("Version-Info") ), wxVERTICAL );

	// The labels carry no vertical centring: in a vertical box sizer that
	// alignment lies along the sizer's own direction and has no effect.
	m_staticTextType = new wxStaticText( m_panelMain, wxID_ANY, wxT("Type"), wxDefaultPosition, wxDefaultSize, 0 );
	// A width of -1 turns wrapping off, so each label stays on one line.
	m_staticTextType->Wrap( -1 );
	sbSizerVersionInfo->Add( m_staticTextType, 0, wxALL, 5 );

	m_textCtrlType = new wxTextCtrl( m_panelMain, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0 );
	m_textCtrlType->SetMinSize( wxSize( 90,-1 ) );

	sbSizerVersionInfo->Add( m_textCtrlType, 0, wxALL, 5 );

	m_staticTextUpdateVersion = new wxStaticText( m_panelMain, wxID_ANY, wxT("Update Version"), wxDefaultPosition, wxDefaultSize, 0 );
	m_staticTextUpdateVersion->Wrap( -1 );
	sbSizerVersionInfo->Add( m_staticTextUpdateVersion, 0, wxALL, 5 );

	// Shows dashes until a version is written into the field.
	m_textCtrlUpdateVersion = new wxTextCtrl( m_panelMain, wxID_ANY, wxT("----------"), wxDefaultPosition, wxDefaultSize, 0 );
	m_textCtrlUpdateVersion->SetMinSize( wxSize( 90,-1 ) );

	sbSizerVersionInfo->Add( m_textCtrlUpdateVersion, 0, wxALL, 5 );

	m_staticTextActualVersion = new wxStaticText( m_panelMain, wxID_ANY, wxT("Actual Version"), wxDefaultPosition, wxDefaultSize, 0 );
	m_staticTextActualVersion->Wrap( -1 );
	sbSizerVersionInfo->Add( m_staticTextActualVersion, 0, wxALL, 5 );

	m_textCtrlActualVersion = new wxTextCtrl( m_panelMain, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0 );
	m_textCtrlActualVersion->SetMinSize( wxSize( 90,-1 ) );

	sbSizerVersionInfo->Add( m_textCtrlActualVersion, 0, wxALL, 5 );


	fgSizerRight->Add( sbSizerVersionInfo, 1, wxEXPAND, 5 );

	wxStaticBoxSizer* sbSizerLogo;
	// A box with an empty label, used only as a frame around the logo panel.
	sbSizerLogo = new wxStaticBoxSizer( new wxStaticBox( m_panelMain, wxID_ANY, wxEmptyString ), wxVERTICAL );

	m_panelLogo = new wxPanel( m_panelMain, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL );
	// Disabled so the logo takes no input. It fills its box (wxEXPAND with proportion 1) and is at
	// least 100 pixels wide.
	m_panelLogo->Enable( false );
	m_panelLogo->SetMinSize( wxSize( 100,-1 ) );

	sbSizerLogo->Add( m_panelLogo, 1, wxEXPAND | wxALL, 5 );


	fgSizerRight->Add( sbSizerLogo, 1, wxEXPAND, 5 );


	m_sizerInfo->Add( fgSizerRight, 1, wxEXPAND, 5 );


	fgSizerInfoArea->Add( m_sizerInfo, 1, wxEXPAND, 5 );


	fgSizerPanel->Add( fgSizerInfoArea, 1, wxEXPAND, 5 );

	// File row
	wxFlexGridSizer* fgSizerFile;
	fgSizerFile = new wxFlexGridSizer( 1, 2, 0, 0 );
	fgSizerFile->AddGrowableCol( 1 );
	fgSizerFile->SetFlexibleDirection( wxBOTH );
	fgSizerFile->SetNonFlexibleGrowMode( wxFLEX_GROWMODE_SPECIFIED );

	// Disabled, so the user cannot type a path here. It starts with "No Open File" and is at least
	// 302 by 25 pixels.
	m_textCtrlFileName = new wxTextCtrl( m_panelMain, wxID_ANY, wxT("No Open File"), wxDefaultPosition, wxSize( -1,25 ), 0 );
	m_textCtrlFileName->Enable( false );
	m_textCtrlFileName->SetMinSize( wxSize( 302,25 ) );

	fgSizerFile->Add( m_textCtrlFileName, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5 );

	// The range is 0 to 100, the same scale as the percentage that GaugeProcessUpdateEvent
	// carries, so the value can be set directly. It starts empty.
	m_gaugeProgress = new wxGauge( m_panelMain, wxID_ANY, 100, wxDefaultPosition, wxSize( -1,25 ), wxGA_HORIZONTAL );
	m_gaugeProgress->SetValue( 0 );
	fgSizerFile->Add( m_gaugeProgress, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5 );


	fgSizerPanel->Add( fgSizerFile, 1, 0, 0 );


	// Layout places the children, then Fit sizes the panel to the minimum its sizer needs.
	m_panelMain->SetSizer( fgSizerPanel );
	m_panelMain->Layout();
	fgSizerPanel->Fit( m_panelMain );
	fgSizerFrame->Add( m_panelMain, 1, wxEXPAND | wxALL, 5 );


	// The same steps for the frame, so the window opens at the size its contents ask for.
	this->SetSizer( fgSizerFrame );
	this->Layout();
	fgSizerFrame->Fit( this );

	// Connect Events
	this->Connect( m_menuItemLoad->GetId(), wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler( MainFrame::OnMenuLoadClicked ) );
	// Menu commands are linked on the frame itself by the item's identifier. The Load item's
	// identifier comes from its member, the others from the local pointers, which are valid only
	// inside this constructor.
	this->Connect( menuItemExit->GetId(), wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler( MainFrame::OnMenuExitClicked ) );
	this->Connect( menuItemConnection->GetId(), wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler( MainFrame::OnMenuConnection ) );
	this->Connect( menuItemAbout->GetId(), wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler( MainFrame::OnMenuAbout ) );
	this->Connect( menuItemSpecialInfo->GetId(), wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler( MainFrame::OnMenuSpecialInfo ) );
	// Button clicks are linked on each button, with no user data and with the frame as the event
	// sink, so each handler runs on this MainFrame.
	m_buttonConnect->Connect( wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler( MainFrame::OnButtonConnectClicked ), NULL, this );
	m_buttonUpdate->Connect( wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler( MainFrame::OnButtonUpdateClicked ), NULL, this );
	m_buttonQuit->Connect( wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler( MainFrame::OnButtonExitClicked ), NULL, this );
}

MainFrame::~MainFrame()
{
	// Disconnect Events
	// The menu items other than "Load" are not kept; their identifiers are
	// found again by their place in the menus.
	this->Disconnect( m_menuItemLoad->GetId(), wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler( MainFrame::OnMenuLoadClicked ) );
	// Positions follow the append order in the constructor: Exit is second in File, Connection
	// first in Config, About and SpecialInfo first and second in Help.
	this->Disconnect( m_menuFile->FindItemByPosition( 1 )->GetId(), wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler( MainFrame::OnMenuExitClicked ) );
	this->Disconnect( m_menuConfig->FindItemByPosition( 0 )->GetId(), wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler( MainFrame::OnMenuConnection ) );
	this->Disconnect( m_menuHelp->FindItemByPosition( 0 )->GetId(), wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler( MainFrame::OnMenuAbout ) );
	this->Disconnect( m_menuHelp->FindItemByPosition( 1 )->GetId(), wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler( MainFrame::OnMenuSpecialInfo ) );
	// Each button is unlinked with the same handler and sink it was linked with; otherwise
	// Disconnect would not find the link.
	m_buttonConnect->Disconnect( wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler( MainFrame::OnButtonConnectClicked ), NULL, this );
	m_buttonUpdate->Disconnect( wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler( MainFrame::OnButtonUpdateClicked ), NULL, this );
	m_buttonQuit->Disconnect( wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler( MainFrame::OnButtonExitClicked ), NULL, this );

}
