#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// Where an author wrote something.
struct Origin {
  Origin() = default;
  explicit Origin(std::string file, int line = 1)
      : file(std::make_shared<const std::string>(std::move(file))), line(line) {}
  Origin AtLine(int other) const;
  // "resources/Ui/Panel.yaml:12"
  std::string Text() const;

  std::shared_ptr<const std::string> file;
  int line = 1;
};

// What is wrong with the resources, each thing once however often it is met. Adding is safe on any thread.
class Problems {
 public:
  // The remark is printed with the message but does not make it a different problem.
  void Add(const Origin& origin, const std::string& message, const std::string& remark = "");
  // "file:line: message", in the order found.
  const std::vector<std::string>& Lines() const { return lines; }
  bool Any() const { return !lines.empty(); }
  void Print() const;

 private:
  std::mutex mutex;
  std::set<std::string> seen;
  std::vector<std::string> lines;
};
