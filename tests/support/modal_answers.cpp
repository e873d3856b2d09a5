#include "modal_answers.h"

#include <wx/msgdlg.h>

ModalAnswers::ModalAnswers() { Register(); }

ModalAnswers::~ModalAnswers() { Unregister(); }

int ModalAnswers::Enter(wxDialog* dialog)
{
    ShownDialog shown;
    shown.caption = dialog->GetTitle();
    long parentStyle = dialog->GetWindowStyle();
    bool yesNo = false;
    // A checked cast: other dialogs (file, calculator) come through here too.
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
        shown.message = box->GetMessage();
        shown.style = box->GetMessageDialogStyle();
        parentStyle = shown.style;
        yesNo = (shown.style & wxYES_NO) != 0;
    }
    // The toolkit gives a dialog made without a parent the active or main
    // window as its parent, unless it asks for none.
    shown.hasParent = dialog->GetParentForModalDialog(dialog->GetParent(), parentStyle) != nullptr;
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

testing::AssertionResult NoneShown(const ModalAnswers& answers)
{
    if (answers.Shown().empty())
        return testing::AssertionSuccess();
    const ShownDialog& first = answers.Shown().front();
    return testing::AssertionFailure() << answers.Shown().size() << " shown, the first \"" << first.caption
                                       << "\": " << first.message;
}
