// Event connections of the generated main window: every connected event
// reaches its virtual handler, whose generated body only skips; controls
// without a connection reach no handler.
#include "event_pump.h"
#include "frame_probe.h"
#include "window_ptr.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Builds the trace text from the handler name, the source's runtime class name and the numeric
// event type, so a failing connection can be told apart from others that share a handler.
std::string Describe(const Connection& c)
{
    return c.handler + " via " + wxString(c.source->GetClassInfo()->GetClassName()).ToStdString() + " event " +
           std::to_string(c.type);
}

// The event a control raises when the user works it.
Connection NaturalEvent(wxWindow* window)
{
    using K = Connection::Kind;
    // The first matching type decides the event. Any other window gets a null source, which the
    // caller reads as "raises nothing" and skips.
    const int id = window->GetId();
    if (dynamic_cast<wxSpinCtrl*>(window))
        return {window, id, wxEVT_SPINCTRL, K::Spin, ""};
    if (dynamic_cast<wxSlider*>(window))
        return {window, id, wxEVT_SCROLL_CHANGED, K::Scroll, ""};
    if (dynamic_cast<wxChoice*>(window))
        return {window, id, wxEVT_CHOICE, K::Command, ""};
    if (dynamic_cast<wxCheckBox*>(window))
        return {window, id, wxEVT_CHECKBOX, K::Command, ""};
    if (dynamic_cast<wxRadioBox*>(window))
        return {window, id, wxEVT_RADIOBOX, K::Command, ""};
    if (dynamic_cast<wxRadioButton*>(window))
        return {window, id, wxEVT_RADIOBUTTON, K::Command, ""};
    if (dynamic_cast<wxButton*>(window))
        return {window, id, wxEVT_BUTTON, K::Command, ""};
    if (dynamic_cast<wxTextCtrl*>(window))
        return {window, id, wxEVT_TEXT, K::Command, ""};
    return {nullptr, id, wxEVT_NULL, K::Command, ""};
}

}  // namespace

TEST(MainWindowHandlers, EachConnectionReachesItsHandlerWhoseBodyOnlySkips)
{
    OwnedWindow<RecordingFrame> frame(new RecordingFrame);
    std::set<std::string> handlers;
    auto connections = frame->Connections();
    // Calls are cleared before each send so that exactly one recorded call shows this connection
    // alone. The send should report false because the only handler reached skips the event.
    for (const Connection& c : connections) {
        SCOPED_TRACE(Describe(c));
        handlers.insert(c.handler);
        frame->calls.clear();
        EXPECT_FALSE(SendConnectionEvent(c)) << "nothing but the skipping handler saw the event";
        // ASSERT stops this test here on a wrong count, so calls[0] below is never read from an
        // empty vector.
        ASSERT_EQ(frame->calls.size(), 1u);
        EXPECT_EQ(frame->calls[0].handler, c.handler);
        EXPECT_EQ(frame->calls[0].type, c.type);
        EXPECT_EQ(frame->calls[0].source, c.source);
        EXPECT_TRUE(frame->calls[0].skippedByBase);
    }
    // RecordingFrame overrides 49 handlers, so 49 distinct names means each override is reached by
    // at least one connection.
    EXPECT_EQ(handlers.size(), 49u) << "every virtual handler has a connection";

    // The shared handlers, named once more for the record.
    auto sources = [&](const std::string& handler) {
        std::vector<wxWindow*> out;
        for (const Connection& c : connections)
            if (c.handler == handler)
                out.push_back(c.source);
        return out;
    };
    // A shared handler has one connection per source. For example, onBecSlider is expected from
    // nine connections.
    EXPECT_EQ(sources("onBecSlider").size(), 9u);
    EXPECT_EQ(sources("OnCheckBoxFreewheelClicked").size(), 2u);
    EXPECT_EQ(sources("OnSpinCtrlPwmFreqUpdated").size(), 2u);
    EXPECT_EQ(sources("OnSpinCtrlStZeroUpdated").size(), 2u);
    EXPECT_EQ(sources("OnSpinCtrlRangeUpdated").size(), 3u);
}

// Without the recording overrides, the generated handlers alone must still leave every event
// unprocessed. Construction must also leave the frame hidden with the notebook on its first page.
TEST(MainWindowHandlers, MainFrameAloneOnlySkips)
{
    OwnedWindow<FrameMembers> frame(new FrameMembers);
    for (const Connection& c : frame->Connections()) {
        SCOPED_TRACE(Describe(c));
        EXPECT_FALSE(SendConnectionEvent(c));
    }
    EXPECT_FALSE(frame->IsShown());
    EXPECT_EQ(frame->m_notebook->GetSelection(), 0);
}

TEST(MainWindowHandlers, ControlsWithoutAConnectionReachNoHandler)
{
    OwnedWindow<RecordingFrame> frame(new RecordingFrame);
    std::set<wxWindow*> connected;
    for (const Connection& c : frame->Connections())
        connected.insert(c.source);
    for (const ControlExpectation& control : frame->Controls()) {
        if (connected.count(control.window))
            continue;
        // Only controls that appear as no connection's source are sent the event their type
        // naturally raises.
        Connection event = NaturalEvent(control.window);
        if (!event.source)
            continue;  // labels, lines, the gauge and the logo panel raise nothing
        SCOPED_TRACE(control.name);
        frame->calls.clear();
        SendConnectionEvent(event);
        // The streamed message is built only when the expectation fails, which is exactly when
        // calls has a first entry.
        EXPECT_TRUE(frame->calls.empty()) << "reached " << frame->calls.front().handler;
    }
}

TEST(MainWindowHandlers, TypingInATextControlReachesItsHandlerButFillingFromCodeDoesNot)
{
    OwnedWindow<RecordingFrame> frame(new RecordingFrame);
    for (const Connection& c : frame->Connections()) {
        auto* text = dynamic_cast<wxTextCtrl*>(c.source);
        if (!text)
            continue;
        SCOPED_TRACE(c.handler);
        frame->calls.clear();
        // ChangeValue sets the text without raising wxEVT_TEXT, so no handler may be reached yet.
        text->ChangeValue("12.5");
        EXPECT_TRUE(frame->calls.empty());
        text->SetValue("12.6");  // raises the same event as typing
        ASSERT_EQ(frame->calls.size(), 1u);
        EXPECT_EQ(frame->calls[0].handler, c.handler);
    }
}
