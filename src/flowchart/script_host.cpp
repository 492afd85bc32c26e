/*
 * Builds the one host on the first call, so static initialisers can fill it in whatever order they
 * run.
 */
#include "flowchart/script_host.h"

ScriptHost& ScriptHost::Get() {
  static ScriptHost host;
  return host;
}
