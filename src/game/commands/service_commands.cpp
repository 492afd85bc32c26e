// The script commands that speak to analytics, the log, the language and the save.

#include <fmt/format.h>
#include "engine/data/describe.h"

#include "flowchart/commands/debug_log.h"
#include "flowchart/flowchart.h"
#include "flowchart/variables/variable_data.h"
#include "framework/save/save_manager.h"
#include "platform/attribution.h"
#include "platform/engine_analytics.h"
#include "services/analytics/analytics_manager.h"
#include "services/localisation/localisation.h"
#include "services/localisation/substitute_text.h"

// Does its work at once and continues.
class ServiceCommand : public Command {
 public:
  Color GetButtonColor() const override { return Color::FromBytes(184, 210, 235); }

  // Final, so that a subclass can neither forget Continue nor call it in the wrong place. Whatever
  // the next command depends on must be done when Act returns.
  void OnEnter() final {
    Act();
    Continue();
  }

 protected:
  virtual void Act() = 0;
};

// Holds the event name that the analytics commands share and shows it as their summary. A subclass
// with fields of its own describes this base first, so that the name is not lost.
class AnalyticsCommand : public ServiceCommand {
 public:
  static void Describe(Type<AnalyticsCommand>& type) {
    type.Field("eventName", &AnalyticsCommand::eventName).Shorthand("eventName");
  }

  std::string GetSummary() const override { return eventName.Value(); }

 protected:
  StringData eventName;
};

class SendCloudAnalitics : public AnalyticsCommand {
 public:
  static void Describe(Type<SendCloudAnalitics>& type) {
    type.Base<AnalyticsCommand>();
    type.Field("stringParameters", &SendCloudAnalitics::stringParameters)
        .Field("intParameters", &SendCloudAnalitics::intParameters)
        .Field("floatParameters", &SendCloudAnalitics::floatParameters);
  }

  CommandInfo Info() const override { return {"Quenlow/Analitycs", "Cloud Analitic", ""}; }

 private:
  // Gathers the three dictionaries into one list, texts first, then integers, then floats, and
  // gives the same list to both senders. A name used in two dictionaries appears in it twice.
  void Act() override {
    AnalyticsParameters parameters;
    // Generic, because the dictionaries hold different types of data. Each value is read here,
    // when the command runs.
    const auto add = [&](const auto& dictionary) {
      // A row whose name is still empty is left out, whatever its value.
      for (const auto& [name, data] : dictionary)
        if (!name.empty()) parameters.emplace_back(name, data.Value());
    };
    add(stringParameters);
    add(intParameters);
    add(floatParameters);
    AnalyticsManager::SendEngineAnalitics(eventName.Value(), parameters);
    AnalyticsManager::SendEvents(eventName.Value(), parameters);
  }

  StringVariablesDictionary stringParameters;
  IntVariablesDictionary intParameters;
  FloatVariablesDictionary floatParameters;
};
REGISTER_TYPE(SendCloudAnalitics);

// The event goes by its Android token; its name is only for authors.
class SendAttributionAnalitics : public AnalyticsCommand {
 public:
  static void Describe(Type<SendAttributionAnalitics>& type) {
    type.Base<AnalyticsCommand>();
    type.Field("eventAndroidID", &SendAttributionAnalitics::eventAndroidID)
        .Field("eventIOSID", &SendAttributionAnalitics::eventIOSID)
        .Field("partnerParameters", &SendAttributionAnalitics::partnerParameters);
  }

  CommandInfo Info() const override { return {"Quenlow/Analitycs", "Attribution Analitic", ""}; }

 private:
  void Act() override {
    AttributionEvent event{eventAndroidID.Value()};
    // Rows without a name are dropped here as well. Partner parameters are texts only, unlike
    // those of SendCloudAnalitics.
    for (const auto& [name, data] : partnerParameters)
      if (!name.empty()) event.partnerParameters.emplace_back(name, data.Value());
    Attribution::TrackEvent(event);
  }

  StringData eventAndroidID;
  StringData eventIOSID;
  StringVariablesDictionary partnerParameters;
};
REGISTER_TYPE(SendAttributionAnalitics);

class SendEngineAnalitic : public AnalyticsCommand {
 public:
  CommandInfo Info() const override { return {"Quenlow/Analitycs", "Engine Analitic", ""}; }

 private:
  // Passes the bare name, as this command has no parameters to go with it.
  void Act() override { EngineAnalytics::CustomEvent(eventName.Value()); }
};
REGISTER_TYPE(SendEngineAnalitic);

constexpr std::string_view kLanguageHelp =
    "Set the active language for the scene. A Localization object with a localization file must be present "
    "in "
    "the scene.";

// Chooses the language by its index and not by a code such as "en". A change in the order of the
// languages therefore changes what existing scripts select.
class VeskSetLanguage : public ServiceCommand {
 public:
  static void Describe(Type<VeskSetLanguage>& type) {
    type.Field("_languageCode", &VeskSetLanguage::_languageCode).Shorthand("_languageCode");
  }

  CommandInfo Info() const override { return {"Quenlow", "Set Language", kLanguageHelp}; }
  std::string GetSummary() const override { return std::to_string(_languageCode); }

 private:
  void Act() override { Localisation::SelectIndex(_languageCode); }

  int _languageCode = 0;
};
REGISTER_TYPE(VeskSetLanguage);

// Only marks the place: saved variables write themselves.
class VeskSavePersistetData : public ServiceCommand {
 public:
  static void Describe(Type<VeskSavePersistetData>& type) {
    type.Field("variables", &VeskSavePersistetData::variables).Shorthand("variables");
  }

  CommandInfo Info() const override { return {"Quenlow", "Save Persistent Data", kLanguageHelp}; }
  // No variables give an empty summary and several give a count, such as "3 variables". A single
  // one is shown by its readable name where that can be found.
  std::string GetSummary() const override {
    if (variables.empty()) return "";
    if (variables.size() > 1) return fmt::format("{} variables", variables.size());
    const std::string& key = variables.front()->Key();
    // The key leads to the saved variable, but the name is listed elsewhere, so the list of names
    // is searched for the same id.
    if (const auto* saved = SaveManager::FindVariable(key)) {
      // The list holds its ids as text, so each is parsed before it is compared with the
      // variable's GUID.
      for (const auto& [name, id] : SaveManager::GetAllVariablesKeys())
        if (Guid::Parse(id) == saved->IdVariable()) return name;
    }
    // Reached when the save doesn't know the key, or when no listed name has its id. The raw key
    // is then the only label left.
    return key;
  }

 private:
  // ServiceCommand demands an Act. With an empty one the command simply continues, and the script
  // goes on to the next.
  void Act() override {}

  std::vector<Handle<Variable>> variables;
};
REGISTER_TYPE(VeskSavePersistetData);

// A log line that may also name saved variables by their GUIDs.
class VeskDebugLog : public DebugLog {
 public:
  static void Describe(Type<VeskDebugLog>& type) {
    type.Base<DebugLog>();
    type.Field("_logMessage", &VeskDebugLog::_logMessage).Shorthand("_logMessage");
  }

  CommandInfo Info() const override {
    return {"Quenlow", "Vesk Debug Log", "Writes a log message to the debug console."};
  }
  std::string GetSummary() const override {
    // Info is shown as "Log" and other types by their own names, so an Info line "hi" reads `Log :
    // "hi"`.
    return fmt::format(R"({} : "{}")", logType == DebugLogType::Info ? "Log" : EnumName(logType), Line());
  }

  // Builds the line anew at this moment, so the log shows the variables' present values and not
  // those of an earlier summary.
  void OnEnter() override {
    Write(Line());
    Continue();
  }

 private:
  // Shared by the summary and the log, so that both replace variables in the same way.
  std::string Line() const { return SubstituteText::SubstituteVariables(_logMessage, &GetFlowchart()); }

  std::string _logMessage;
};
REGISTER_TYPE(VeskDebugLog);
