// One chat bubble of the teacher chat: the speaker's picture (`NameProfileObj`), the speaker's name
// (`NameText`) and the bubble with the message (`MessageText`), found by name below its node. A bubble
// that continues the previous speaker's run shows only the message. Owned by the bubble's node; its
// widgets are declared in data/endings/layouts/chat_bubble.json and built by the "chatBubble" kind
// (fields `speaker`, `picture`, `color`: the speaker's name, picture and bubble colour).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace game {

class MessageInfo : public engine::ComponentOf<MessageInfo> {
 public:
  static constexpr std::string_view kNameProfileObj = "NameProfileObj";
  static constexpr std::string_view kNameText = "NameText";
  static constexpr std::string_view kMessageText = "MessageText";
  static constexpr std::string_view kBubble = "Bubble";

  // The first message of a speaker's run: the text with the speaker's name and picture.
  void NewMessageGenerate(std::string_view message);
  // A message from the same speaker as the one before: the text alone, name and picture hidden.
  void ContinuousMessageGenerate(std::string_view message);

  // Registers the "chatBubble" kind and the bubble's controller.
  static void AddKind(engine::WidgetKinds& kinds);

 private:
  void Show(std::string_view message, bool withSpeaker) const;
};

// A bubble of `speakerName` with the picture `profileSprite`, its bubble of `bubbleColor`, as its layout
// declares it, named `name`.
engine::Node& MakeMessageInfo(engine::Node& parent, std::string name, std::string_view speakerName,
                              std::string profileSprite, engine::Color bubbleColor);

}  // namespace game
