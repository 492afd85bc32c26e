/*
 * Types a line into a text view over many frames. Write strips the writer's own tags into cues,
 * sets the whole text at once and hides the new part; TypeOut then reveals it glyph by glyph and
 * carries out the cues on the way. Tap talks to that routine through waitingForInput and hurried,
 * which are read after each frame. A line ends either in onComplete or, through Reset, without it.
 */
#include "flowchart/dialogs/writer.h"

#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_view.h"
#include "flowchart/dialogs/writer_audio.h"
#include "platform/number_text.h"
#include "platform/text_tools.h"

REGISTER_TYPE(Writer);
REGISTER_TYPE(DialogInput);

// One of the writer's tags, and how many characters come before it.
struct Writer::Cue {
  int position;
  std::string name;
  std::optional<float> amount;
};

namespace {

std::u32string CharactersOf(std::string_view text) { return RichText::Parse(text, 1, true).characters; }

// A mark counts when a blank follows, so "3.5" causes no pause, "Well... yes" causes one after the
// last dot, and the end of the text causes none.
bool EndsClause(const std::u32string& characters, size_t index) {
  return std::u32string_view(U".,;:!?…").find(characters[index]) != std::u32string_view::npos &&
         index + 1 < characters.size() && characters[index + 1] <= U' ';
}

}  // namespace

void Writer::Describe(Type<Writer>& type) {
  type.Field("targetText", &Writer::targetText).Field("writingSpeed", &Writer::writingSpeed);
  type.Field("punctuationPause", &Writer::punctuationPause);
}

void Writer::Write(std::string_view line, const SayOptions& options, Action onComplete) {
  typing.Stop();
  std::string text = options.clearPrevious ? "" : targetText->Text();
  const int from = static_cast<int>(CharactersOf(text).size());
  std::vector<Cue> cues;
  line = line.substr(0, line.find_last_not_of('\n') + 1);
  while (!line.empty()) {
    const size_t close = line.starts_with('{') ? line.find('}') : std::string_view::npos;
    const auto words =
        TextTools::Split(close == std::string_view::npos ? "" : line.substr(1, close - 1), ' ');
    // "Hi{pause 1} you" becomes "Hi you" with a cue at 2, counting any text kept from before.
    // Other braces are copied as ordinary text.
    if (words[0] == "pause" || words[0] == "speed" || words[0] == "tap") {
      cues.push_back(
          {static_cast<int>(CharactersOf(text).size()), words[0], NumberText::ParseFloat(words.back())});
      line.remove_prefix(close + 1);
    } else {
      text += line.front();
      line.remove_prefix(1);
    }
  }
  targetText->SetText(std::move(text));
  targetText->SetVisibleCount(from);
  ++lineNumber;
  writing = true;
  waitingForInput = hurried = false;
  spareSeconds = 0;
  typing = Start(TypeOut(std::move(cues), from, options, std::move(onComplete)));
}

// The parameters are taken by value because the coroutine outlives the call to Write.
Routine Writer::TypeOut(std::vector<Cue> cues, int from, SayOptions options, Action onComplete) {
  // Completing inside Write would let a callback begin the next line before this one is on record.
  co_await NextFrame();
  const Handle<WriterAudio> audio = GetNode().Get<WriterAudio>();
  if (audio) audio->OnStart(options.voiceOverClip);
  const std::u32string characters = CharactersOf(targetText->Text());
  float speed = writingSpeed;
  auto cue = cues.begin();
  for (int shown = from;; ++shown) {
    // Cues run before the check for the end, so that those after the last glyph are carried out
    // too.
    for (; cue != cues.end() && cue->position <= shown; ++cue) {
      if (cue->name == "speed") speed = cue->amount.value_or(writingSpeed);
      if (cue->name == "pause") co_await Pause(cue->amount.value_or(0.5f));
      if (cue->name == "tap") co_await WaitForTap();
    }
    if (shown >= std::ssize(characters)) break;
    targetText->SetVisibleCount(shown + 1);
    if (audio && !hurried && characters[shown] > U' ') audio->OnGlyph();
    if (speed > 0) co_await Pause(1 / speed + (EndsClause(characters, shown) ? punctuationPause : 0));
  }

  if (audio) audio->OnAllWritten();
  while (options.waitForVO && audio && audio->IsPlayingVoiceover()) co_await NextFrame();
  if (options.waitForInput) co_await WaitForTap();
  if (audio) audio->OnEnd(options.stopVoiceover);
  // Cleared before the callback, which may begin a new line that sets it again.
  writing = false;
  onComplete();
}

// Unspent time carries over, so slow frames do not slow the typing. At 50 glyphs a second, a frame
// of 0.05 seconds pays for two pauses of 0.02 and leaves 0.01. When hurried, less than the pause
// may be there, hence the floor of zero.
Routine Writer::Pause(float seconds) {
  while (!hurried && spareSeconds < seconds) {
    co_await NextFrame();
    spareSeconds += FrameTime::Delta();
  }
  spareSeconds = std::max(0.0f, spareSeconds - seconds);
}

Routine Writer::WaitForTap() {
  waitingForInput = true;
  while (waitingForInput) co_await NextFrame();
  // What follows the tap is typed at normal speed again, even if a second tap came within the same
  // frame.
  hurried = false;
}

void Writer::Tap() {
  if (!std::exchange(waitingForInput, false)) hurried = true;
}

void Writer::Reset() {
  typing.Stop();
  writing = waitingForInput = false;
  if (targetText) targetText->SetText("");
  if (WriterAudio* audio = GetNode().Get<WriterAudio>()) audio->OnEnd(true);
  // Raised last, when the writer is already idle, and also if no line was being written.
  onReset.Raise();
}

void DialogInput::OnPointerClick(PointerEvent& event) {
  Writer* writer = GetNode().Get<Writer>();
  if (writer && event.button == MouseButton::Left) writer->Tap();
}
