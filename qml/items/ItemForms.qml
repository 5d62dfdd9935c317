import QtQuick
import Orvanti

// The item forms that open as pages, by name. A form's `done` signal closes it.
QtObject {
    readonly property Component itemListForm: Component {
        ItemListFormScreen {}
    }

    // Pushes the form named `formName` with `properties` onto `stack`; gives the form, or null for
    // an unknown name. "ItemListFormScreen" takes a space id and, to edit, the list.
    function open(stack, formName, properties) {
        const component = {
            "ItemListFormScreen": itemListForm
        }[formName];
        if (!component || !stack)
            return null;
        const page = stack.push(component, properties);
        if (page)
            page.done.connect(() => {
                if (stack.currentItem === page)
                    stack.pop();
            });
        return page;
    }
}
