#pragma once

namespace pantrova {

// `pantrova-sim play LEVEL_ID [--seed S] [--screenshot-at SECONDS FILE]`: plays one level
// headless with the bot and prints one line of JSON. Exit status 0 won, 1 lost, 2 usage
// error, 3 the level could not be played (the JSON line says why). argv[0] is the command.
int RunPlayCommand(int argc, char** argv);

// `pantrova-sim levels MAP [--seed S] [--json]`: plays every level of restaurant MAP and
// prints a table, or one JSON line per level with --json. Exit status 0 when every level was
// won, 1 when one was lost, 2 usage error, 3 when one could not be played.
int RunLevelsCommand(int argc, char** argv);

// `pantrova-sim career [--seed S] [--days N] [--sessions-per-day K] [--no-videos] [--casual]
// [--json]`: a bot player lives through the game from a new save, one line a day, and a final
// line with the day every level was won in all its states or where the player got stuck.
// Exit status 0 finished, 1 not finished in the days, 2 usage error, 3 the career broke an
// invariant or could not start.
int RunCareerCommand(int argc, char** argv);

}  // namespace pantrova
