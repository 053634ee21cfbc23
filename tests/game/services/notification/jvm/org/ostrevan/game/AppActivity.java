package org.ostrevan.game;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

// The host activity's notification side as the game calls it, with the phone's signatures. Instead of
// handing the notification to the system's alarm service it keeps what it was asked to schedule, one
// pending notification per id, so the JNI contract test can read back what arrived.
public final class AppActivity {
    private static final Map<Integer, String> pending = new TreeMap<>();
    private static final List<String> calls = new ArrayList<>();

    private AppActivity() {}

    public static void showLocalNotification(String text, int delaySeconds, int id) {
        // A new schedule under an id replaces the pending one, as the system's notifications do.
        pending.put(id, delaySeconds + " " + text);
        calls.add("show " + id);
    }

    public static void cancelLocalNotification(int id) {
        pending.remove(id);
        calls.add("cancel " + id);
    }

    // "id delay text" per pending notification, ids in order, one a line.
    public static String pendingNotifications() {
        StringBuilder out = new StringBuilder();
        for (Map.Entry<Integer, String> entry : pending.entrySet()) {
            out.append(entry.getKey()).append(' ').append(entry.getValue()).append('\n');
        }
        return out.toString();
    }

    // Every call in the order it came, one a line.
    public static String calls() {
        return String.join("\n", calls);
    }

    public static void reset() {
        pending.clear();
        calls.clear();
    }
}
