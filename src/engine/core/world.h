#pragma once

#include "engine/core/node.h"

// Every live node of the run. The searches see only what is active, in tree order, and cost a walk of the
// tree: keep a Handle to what they find.
class World {
 public:
  World();

  // The unseen parent of all top-level nodes.
  static Node& Root();

  static Node* FindByName(std::string_view name);
  static Node* FindByTag(std::string_view tag);
  template <class T>
  static T* Find() {
    return Root().GetInChildren<T>();
  }
  template <class T>
  static std::vector<T*> FindAll() {
    return Root().GetAllInChildren<T>();
  }

  // The node's whole top-level tree then survives scene loads.
  static void KeepAcrossScenes(Node& node);

  // Puts a finished tree under `parent`, or at the top level, and wakes it.
  static Node& Place(std::unique_ptr<Node> node, Node* parent);

  // For Scenes, which numbers each load.
  static void PlaceScene(std::unique_ptr<Node> holder, int scene);
  static void MoveScene(int from, int to);
  static void DestroyScenes();
  static void DestroyAll();

 private:
  static constexpr int kKept = -1;

  Node root{"World"};
  int currentScene = 0;
};
