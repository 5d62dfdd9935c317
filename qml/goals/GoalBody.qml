import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvanti

// A goal card's body: the description (four lines at most) when there is one, then by kind the
// progress (a basic goal's count without target), a compound goal's sub-goals, a value goal's summary
// and when it was last logged, an interval goal's newest spans.
ColumnLayout {
    id: body

    required property GoalViewModel goalModel

    objectName: "goalBody"
    spacing: 6

    DescriptionText {
        objectName: "cardDescription"
        visible: body.goalModel.hasDescription
        Layout.fillWidth: true
        text: body.goalModel.description
        lineLimit: 4
        color: AppTheme.onSurface
    }
    GoalProgress {
        Layout.fillWidth: true
        goalModel: body.goalModel
    }
    Loader {
        Layout.fillWidth: true
        active: body.goalModel.kind === GoalViewModel.Compound
        visible: active && body.goalModel.subGoals.count > 0
        sourceComponent: SubGoalList {
            goalModel: body.goalModel
        }
    }
    Loader {
        Layout.fillWidth: true
        active: body.goalModel.kind === GoalViewModel.Value
        visible: active
        sourceComponent: ColumnLayout {
            spacing: 2
            ValueGoalSummary {
                Layout.fillWidth: true
                goalModel: body.goalModel
            }
            Label {
                objectName: "lastLoggedText"
                visible: text !== ""
                Layout.fillWidth: true
                text: body.goalModel.lastLoggedText
                font.pixelSize: 12
                font.italic: true
                color: AppTheme.outline
            }
        }
    }
    Loader {
        Layout.fillWidth: true
        active: body.goalModel.kind === GoalViewModel.Interval
        visible: active && body.goalModel.recentSpans.length > 0
        sourceComponent: SpanList {
            goalModel: body.goalModel
        }
    }
}
