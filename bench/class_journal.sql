-- A class's journal as a school year leaves it: 20,000 judged tasks for each of the thirty
-- children that make_players stored first (ids 1 to 30), in runs of twenty, for the start with
-- the chooser. Read by sqlite3 into the journal make_players made.
BEGIN;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 29999)
INSERT INTO runs(player, started, level, difficulty, planned, tasks, right, wrong, skipped, grade, ended)
SELECT 1 + i % 30, printf('2026-%02d-%02d %02d:%02d:00', 1 + i / 2500 % 12, 1 + i / 100 % 28, i / 60 % 24, i % 60),
       1 + i % 12, 1 + i % 3, 20, 20, 15, 5, 0, '2', '' FROM n;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 599999)
INSERT INTO tasks(run, played, level, difficulty, task_id, question, result, seconds, answer)
SELECT 1 + i / 20, '2026-01-01 10:00:00', 1, 1, 1101, ' 2   +   3  = ??',
       CASE WHEN i % 4 = 0 THEN 'falsch' ELSE 'richtig' END, 4, CASE WHEN i % 4 = 0 THEN '4' ELSE '5' END FROM n;
COMMIT;
