#pragma once

// Saves an appear date for that activity which never comes.
void RetireActivity(int activityId);
