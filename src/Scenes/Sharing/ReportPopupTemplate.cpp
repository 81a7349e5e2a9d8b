/*
 * Builds the problem report: a question, a message field, four quick answers and a send button.
 * Each answer row carries a QuickAnswer that copies the row's text into the field on a press, so a
 * quick answer and a typed one reach ReportPopup through the same input. Create makes the field
 * before the rows because each QuickAnswer takes a reference to it.
 */
#include "Scenes/Sharing/ReportPopupTemplate.h"

#include "Scenes/Kit/Kit.h"
#include "Scenes/Settings/SettingRow.h"

namespace Halvane::Quillory {

namespace {

// A quick answer: a press writes its text into the message.
class QuickAnswer : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Label> text;
        Engine::Ref<Engine::InputField> message;
    };
    explicit QuickAnswer(const Parts& parts) : m_parts(parts) {}

protected:
    // Without a button there is nothing to listen to, and the component stays idle.
    void Awake() override {
        if (m_parts.button)
            Listen(m_parts.button->Clicked, [this] {
                // Checked at the press, not on waking: if either is missing the press does
                // nothing. The text is read from the label at that moment and set as the field's
                // whole content, not added to what was typed.
                if (m_parts.message && m_parts.text)
                    m_parts.message->SetText(m_parts.text->Text());
            });
    }

private:
    const Parts m_parts;
};

constexpr float k_rowHeight = 96;
constexpr float k_rowGap = Style::k_grid;

} // namespace

ReportPopup* ReportPopupTemplate::Create(Engine::Object* parent, GameplaceEventsHandler* events) {
    Kit::PopupFrame popup(parent, "ReportPopup", {Style::k_widePopupWidth, 1060},
                          Engine::LocalizedString("Report", "title"));
    Engine::Object* body = popup.body;
    Kit::Text(body, "Question", Place::Top(0, 60), Engine::LocalizedString("Report", "question"),
              Style::Face::Body, Style::TypeSize::Body, Style::Palette::SecondaryText,
              Engine::HorizontalAlignment::Left);
    // 200 is the limit of characters. The field ends at 84 + 120 = 204, 24 above the first answer.
    Engine::InputField* message =
        Kit::TextField(body, "Message", Place::Top(84, 120),
                       Engine::LocalizedString("Report", "placeholder"), 200);
    float y = 228;
    // Each key serves twice, as the row's object name and as the key of its text in the "Report"
    // table, so renaming one means renaming the entry there too.
    for (const char* key : {"wrongWord", "wrongVerse", "pictureProblem", "appProblem"}) {
        // Pressable fills this in with the row's label, which QuickAnswer needs as its source.
        Engine::Label* text = nullptr;
        Engine::Button* button = SettingRow::Pressable(
            body, key, Place::Top(y, k_rowHeight), Engine::LocalizedString("Report", key), &text);
        Engine::Object* row = button->GetObject();
        row->AddComponent<QuickAnswer>(
            QuickAnswer::Parts{.button = button, .text = text, .message = message});
        // Four rows end at 228 + 4 * 96 plus three gaps; the card's fixed height of 1060 has to
        // hold them and the send button.
        y += k_rowHeight + k_rowGap;
    }
    Engine::Button* send =
        Kit::PillButton(body, "Send", Place::Bottom(0, Style::PillHeight::Regular, 140),
                        Engine::LocalizedString("Report", "send"), Kit::Tone::Primary);
    // events is passed on as it came, which is null when the caller uses the default.
    return popup.Add<ReportPopup>(ReportPopup::Parts{
        .frame = popup.parts, .eventsHandler = events, .input = message, .sendBtn = send});
}

} // namespace Halvane::Quillory
