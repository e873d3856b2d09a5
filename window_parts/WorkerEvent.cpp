#include "WorkerEvent.h"

namespace worker_event_detail {

void Queue(wxEvtHandler* target, wxCommandEvent* copy, int value, const wxString& text)
{
    copy->SetInt(value);
    copy->SetString(text.Clone());  // no string data shared across threads
    wxQueueEvent(target, copy);
}

}  // namespace worker_event_detail
