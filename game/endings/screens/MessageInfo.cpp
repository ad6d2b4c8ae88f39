/*
 * Fills a chat bubble in two stages. MakeMessageInfo sets the speaker's name, picture and bubble
 * colour once, when the bubble is built; the two message methods later change only the text and
 * whether the speaker's parts show. Both go through Show, so one bubble can take either form, in
 * any order.
 */
#include "game/endings/screens/MessageInfo.h"

#include "engine/scene/Links.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/screens/StudentParaLineSetting.h"

namespace game {

void MessageInfo::NewMessageGenerate(std::string_view message) { Show(message, true); }

void MessageInfo::ContinuousMessageGenerate(std::string_view message) { Show(message, false); }

void MessageInfo::Show(std::string_view message, bool withSpeaker) const {
  const engine::Node& bubble = GetNode();
  SetPartText(bubble, kMessageText, message);
  // Set on each call, for true as well as false, so a bubble that last continued a run gets its
  // speaker back.
  SetPartActive(bubble, kNameProfileObj, withSpeaker);
  SetPartActive(bubble, kNameText, withSpeaker);
}

engine::Node& MakeMessageInfo(engine::Node& parent, std::string name, std::string_view speakerName,
                              std::string profileSprite, engine::Color bubbleColor) {
  engine::Node& root = engine::BuildPanel(parent, "endings/chat_bubble");
  // Renamed after building, since each bubble comes from the same panel layout and the caller
  // chooses its name.
  root.SetName(std::move(name));
  engine::RequireLinked<engine::Text>(root, MessageInfo::kNameText).SetText(speakerName);
  engine::RequireLinked<engine::Image>(root, MessageInfo::kNameProfileObj).sprite = std::move(profileSprite);
  engine::RequireLinked<engine::Image>(root, MessageInfo::kBubble).color = bubbleColor;
  return root;
}

void MessageInfo::AddKind(engine::WidgetKinds& kinds) {
  kinds.AddController<MessageInfo>("MessageInfo");
  kinds.AddKind("chatBubble",
                [](engine::Node& parent, const engine::WidgetSpec& spec,
                   engine::WidgetFields& fields) -> engine::Node& {
                  const std::string speaker = fields.Text("speaker");
                  const std::string picture = fields.Text("picture");
                  return MakeMessageInfo(parent, spec.name, speaker, picture, fields.ColorOf("color"));
                });
}

}  // namespace game
