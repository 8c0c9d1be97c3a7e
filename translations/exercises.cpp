// The bundled exercises' titles and instructions, as their exercise files store them,
// for lupdate; not compiled. Made by scripts/update-translations.sh
// (kinetra-pack strings data/exercises translations/exercises.cpp): do not edit.
#include <QtGlobal>

static const struct
{
    const char *source;
    const char *comment;
} ExerciseTexts[] = {
    //: Exercise 01's title, above its instructions.
    QT_TRANSLATE_NOOP3("Exercise", "Neck side tilt", "KINTRA01 title"),
    //: Exercise 01's instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.
    QT_TRANSLATE_NOOP3("Exercise", "Sit tall. Slowly tilt your head, right ear towards your right shoulder, keeping the shoulder down. Hold for fifteen seconds, then tilt to the left. Go only as far as is comfortable; stop if you feel pain, dizziness or tingling.", "KINTRA01 instructions"),
    //: Exercise 02's title, above its instructions.
    QT_TRANSLATE_NOOP3("Exercise", "Wrist stretch", "KINTRA02 title"),
    //: Exercise 02's instructions. Reading time: 10.5 s: the instructions are read in that time while the figure waits, about 35 words at 200 words a minute (Japanese and Chinese: about 87 characters at 500 a minute). Keep every number the text gives: the figure does what it says.
    QT_TRANSLATE_NOOP3("Exercise", "Stretch your right arm out in front, elbow straight, fingers up. Draw the fingers gently back with your other hand and hold for fifteen seconds. Then change hands. Stop if you feel pain or tingling.", "KINTRA02 instructions"),
    //: Exercise 03's title, above its instructions.
    QT_TRANSLATE_NOOP3("Exercise", "Shoulder shrugs", "KINTRA03 title"),
    //: Exercise 03's instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.
    QT_TRANSLATE_NOOP3("Exercise", "Let your arms hang loosely. Breathe in and lift both shoulders towards your ears. Hold for two seconds, then breathe out and let them drop. Repeat eight times at an easy pace, keeping your jaw loose. Stop if it hurts.", "KINTRA03 instructions"),
    //: Exercise 04's title, above its instructions.
    QT_TRANSLATE_NOOP3("Exercise", "Seated side bend", "KINTRA04 title"),
    //: Exercise 04's instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.
    QT_TRANSLATE_NOOP3("Exercise", "Sit tall. Raise your right arm over your head and lean slowly to the left, feeling a stretch along your right side. Hold for fifteen seconds, come up and change sides. Leave it out if you have back trouble; stop at any pain.", "KINTRA04 instructions"),
    //: Exercise 05's title, above its instructions.
    QT_TRANSLATE_NOOP3("Exercise", "Look over your shoulder", "KINTRA05 title"),
    //: Exercise 05's instructions. Reading time: 14 s: the instructions are read in that time while the figure waits, about 46 words at 200 words a minute (Japanese and Chinese: about 116 characters at 500 a minute). Keep every number the text gives: the figure does what it says.
    QT_TRANSLATE_NOOP3("Exercise", "Sit tall, chin level. Slowly turn your head to look over your right shoulder, only as far as is comfortable, and hold for ten seconds. Turn back, then do the same to the left. Never force the turn; stop if you feel pain or dizziness.", "KINTRA05 instructions"),
    //: Exercise 06's title, above its instructions.
    QT_TRANSLATE_NOOP3("Exercise", "Fist and spread", "KINTRA06 title"),
    //: Exercise 06's instructions. Reading time: 11 s: the instructions are read in that time while the figure waits, about 36 words at 200 words a minute (Japanese and Chinese: about 91 characters at 500 a minute). Keep every number the text gives: the figure does what it says.
    QT_TRANSLATE_NOOP3("Exercise", "Raise your hands in front of you. Make a soft fist for two seconds, then spread your fingers wide for two seconds. Six times, then let your hands rest. Never squeeze hard; stop if it hurts.", "KINTRA06 instructions"),
    //: Exercise 07's title, above its instructions.
    QT_TRANSLATE_NOOP3("Exercise", "Upper back stretch", "KINTRA07 title"),
    //: Exercise 07's instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.
    QT_TRANSLATE_NOOP3("Exercise", "Link your fingers and stretch your arms out in front at shoulder height. Round your upper back, let your head drop a little and push your hands away. Hold for fifteen seconds, then sit up slowly. Twice. Stop if you feel pain.", "KINTRA07 instructions"),
    //: Exercise 08's title, above its instructions.
    QT_TRANSLATE_NOOP3("Exercise", "Leg lift and ankle flex", "KINTRA08 title"),
    //: Exercise 08's instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.
    QT_TRANSLATE_NOOP3("Exercise", "Sit tall and hold the sides of your seat. Straighten your right knee and pull your toes towards you; hold for five seconds. Point your toes away, hold again, then lower the foot. Change legs. Stop if your knee hurts.", "KINTRA08 instructions"),
    //: Exercise 09's title, above its instructions.
    QT_TRANSLATE_NOOP3("Exercise", "Cross-body shoulder stretch", "KINTRA09 title"),
    //: Exercise 09's instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.
    QT_TRANSLATE_NOOP3("Exercise", "Bring your right arm across your chest. With your left hand, hold it above the elbow and draw it gently closer until you feel a stretch in the shoulder. Hold for fifteen seconds, then change arms and hold again. Stop if you feel pain.", "KINTRA09 instructions"),
    //: Exercise 10's title, above its instructions.
    QT_TRANSLATE_NOOP3("Exercise", "Calf raises", "KINTRA10 title"),
    //: Exercise 10's instructions. Reading time: 10 s: the instructions are read in that time while the figure waits, about 33 words at 200 words a minute (Japanese and Chinese: about 83 characters at 500 a minute). Keep every number the text gives: the figure does what it says.
    QT_TRANSLATE_NOOP3("Exercise", "Stand tall, holding your desk or a wall, not a chair that may roll. Rise slowly onto your toes, hold two seconds, lower slowly. Eight times. Stop if your feet or calves hurt.", "KINTRA10 instructions"),
    //: Exercise 11's title, above its instructions.
    QT_TRANSLATE_NOOP3("Exercise", "Chest opener", "KINTRA11 title"),
    //: Exercise 11's instructions. Reading time: 14 s: the instructions are read in that time while the figure waits, about 46 words at 200 words a minute (Japanese and Chinese: about 116 characters at 500 a minute). Keep every number the text gives: the figure does what it says.
    QT_TRANSLATE_NOOP3("Exercise", "Stand tall, feet hip-width apart; with knee or balance problems, sit on the front of your chair instead. Link your hands behind your back, gently straighten your arms, draw your shoulders back and lift your chest. Hold for twenty seconds, breathing slowly. Stop if it hurts.", "KINTRA11 instructions"),
    //: Exercise 12's title, above its instructions.
    QT_TRANSLATE_NOOP3("Exercise", "Standing back bend", "KINTRA12 title"),
    //: Exercise 12's instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.
    QT_TRANSLATE_NOOP3("Exercise", "Stand by your desk, ready to hold it, hands on your lower back. With soft knees, lean back a little, looking ahead, for ten seconds. Twice. Leave it out if you have back trouble; stop if you feel pain or dizziness.", "KINTRA12 instructions"),
    //: Exercise 13's title, above its instructions.
    QT_TRANSLATE_NOOP3("Exercise", "Slow breathing", "KINTRA13 title"),
    //: Exercise 13's instructions. Reading time: 13 s: the instructions are read in that time while the figure waits, about 43 words at 200 words a minute (Japanese and Chinese: about 108 characters at 500 a minute). Keep every number the text gives: the figure does what it says.
    QT_TRANSLATE_NOOP3("Exercise", "Rest your hands on your belly. Breathe in slowly through your nose for a count of four, feeling your belly widen. Breathe out gently for a count of six. Four times at your own pace. Stop and breathe normally if you feel light-headed.", "KINTRA13 instructions"),
    //: Exercise 14's title, above its instructions.
    QT_TRANSLATE_NOOP3("Exercise", "Triceps stretch", "KINTRA14 title"),
    //: Exercise 14's instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.
    QT_TRANSLATE_NOOP3("Exercise", "Raise your right arm, bend the elbow and let your hand slide down behind your head towards your back, the elbow pointing up. Only go as far as is comfortable. Hold for fifteen seconds, then change arms and hold again. Stop if you feel pain.", "KINTRA14 instructions"),
    //: Exercise 15's title, above its instructions.
    QT_TRANSLATE_NOOP3("Exercise", "Slow nod", "KINTRA15 title"),
    //: Exercise 15's instructions. Reading time: 14.5 s: the instructions are read in that time while the figure waits, about 48 words at 200 words a minute (Japanese and Chinese: about 120 characters at 500 a minute). Keep every number the text gives: the figure does what it says.
    QT_TRANSLATE_NOOP3("Exercise", "Sit tall. Slowly lower your chin towards your chest until you feel a gentle stretch in the back of your neck, and hold for fifteen seconds. Then lift your head slowly and look up a little, without tipping it far back. Stop if you feel pain or dizziness.", "KINTRA15 instructions"),
    //: Exercise 16's title, above its instructions.
    QT_TRANSLATE_NOOP3("Exercise", "Knee hug", "KINTRA16 title"),
    //: Exercise 16's instructions. Reading time: 12.5 s: the instructions are read in that time while the figure waits, about 41 words at 200 words a minute (Japanese and Chinese: about 104 characters at 500 a minute). Keep every number the text gives: the figure does what it says.
    QT_TRANSLATE_NOOP3("Exercise", "Sit tall. Lift your right knee towards your chest and hold your shin with both hands, back straight. Hold for ten seconds, breathing easily, then lower the foot and do the same with the left leg. Stop if you feel pain.", "KINTRA16 instructions"),
    //: Exercise 17's title, above its instructions.
    QT_TRANSLATE_NOOP3("Exercise", "Shoulder blade squeeze", "KINTRA17 title"),
    //: Exercise 17's instructions. Reading time: 11.5 s: the instructions are read in that time while the figure waits, about 38 words at 200 words a minute (Japanese and Chinese: about 95 characters at 500 a minute). Keep every number the text gives: the figure does what it says.
    QT_TRANSLATE_NOOP3("Exercise", "Sit tall, away from the chair back, elbows bent and forearms pointing forward. Draw your elbows back and gently squeeze your shoulder blades together. Hold for five seconds, then release. Repeat five times. Stop if you feel pain.", "KINTRA17 instructions"),
    //: Exercise 18's title, above its instructions.
    QT_TRANSLATE_NOOP3("Exercise", "Eye rest", "KINTRA18 title"),
    //: Exercise 18's instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.
    QT_TRANSLATE_NOOP3("Exercise", "Look at something far away for fifteen seconds. Then, head still, look slowly up, down, left and right, two seconds each. Close your eyes and cover them lightly with your palms for ten seconds, then blink and look back. Stop if your eyes hurt.", "KINTRA18 instructions"),
    //: Exercise 19's title, above its instructions.
    QT_TRANSLATE_NOOP3("Exercise", "Reach for the ceiling", "KINTRA19 title"),
    //: Exercise 19's instructions. Reading time: 12 s: the instructions are read in that time while the figure waits, about 40 words at 200 words a minute (Japanese and Chinese: about 100 characters at 500 a minute). Keep every number the text gives: the figure does what it says.
    QT_TRANSLATE_NOOP3("Exercise", "Link your fingers and raise your arms above your head, palms to the ceiling. Reach up as if growing taller and hold for fifteen seconds, breathing calmly. Lower your arms slowly. Twice. Stop if your shoulders or back hurt.", "KINTRA19 instructions"),
    //: Exercise 20's title, above its instructions.
    QT_TRANSLATE_NOOP3("Exercise", "Seated forward fold", "KINTRA20 title"),
    //: Exercise 20's instructions. Reading time: 13.5 s: the instructions are read in that time while the figure waits, about 45 words at 200 words a minute (Japanese and Chinese: about 112 characters at 500 a minute). Keep every number the text gives: the figure does what it says.
    QT_TRANSLATE_NOOP3("Exercise", "Push your chair back and sit near its front, feet apart. Breathe out and fold forward slowly, head and arms hanging. Rest for twenty seconds, then roll up slowly, head last. Leave it out if you have back trouble; stop if you feel dizzy.", "KINTRA20 instructions"),
};
