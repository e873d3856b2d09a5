#include "modal_answers.h"

#include <wx/msgdlg.h>

ModalAnswers::ModalAnswers() { Register(); }

ModalAnswers::~ModalAnswers() { Unregister(); }

int ModalAnswers::Enter(wxDialog* dialog)
{
    ShownDialog shown;
    shown.caption = dialog->GetTitle();
    shown.hasParent = dialog->GetParent() != nullptr;
    bool yesNo = false;
    // A checked cast: other dialogs (file, calculator) come through here too.
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
        shown.message = box->GetMessage();
        shown.style = box->GetMessageDialogStyle();
        yesNo = (shown.style & wxYES_NO) != 0;
    }
    m_shown.push_back(shown);
    if (onDialog) {
        int code = onDialog(dialog);
        if (code != -1)
            return code;
    }
    if (!m_answers.empty()) {
        int code = m_answers.front();
        m_answers.pop_front();
        return code;
    }
    return yesNo ? wxID_YES : wxID_OK;
}
